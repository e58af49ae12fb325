/*
 * Builds a modal window with two combo boxes that list the same log columns, one for engine speed
 * and one for road speed. The constructor fills both boxes and refs_ in one pass, so item i of
 * either box maps to refs_[i], which RpmColumn and SpeedColumn return. Check keeps OK enabled only
 * while both boxes name a column and the two differ.
 */
#include "dialogs/log_columns_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

#include "dialogs/dialog_fonts.h"
#include "widgets/qt_text.h"

namespace zv {
namespace {

// A column as the boxes list it: its name, its unit when the log states one, and which of
// the columns of that name it is when there are several.
QString ColumnText(const Texts& texts, const LogColumn& column, int occurrence, int ofName) {
  // A column without a name is listed under the catalogue's LogColumnNoName text. A unit is added
  // in brackets, and a number only when the name repeats.
  QString text = Q(column.name.empty() ? texts(TextKey::LogColumnNoName) : column.name);
  if (!column.unit.empty()) text += QStringLiteral(" [%1]").arg(Q(column.unit));
  if (ofName > 1) text += QStringLiteral("  #%1").arg(occurrence);
  return text;
}

}  // namespace

LogColumnsDialog::LogColumnsDialog(const Texts& texts, const std::string& fileName,
                                   const std::vector<LogColumn>& columns, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("LogColumns"));
  setWindowTitle(Q(texts(TextKey::LogColumnsTitle)));
  setFont(LanguageFont(font(), texts));
  setModal(true);
  auto* intro = new QLabel(Q(texts(TextKey::LogColumnsQuestion, {fileName})), this);
  intro->setObjectName(QStringLiteral("LogColumnsQuestion"));
  intro->setWordWrap(true);
  rpm_ = new QComboBox(this);
  rpm_->setObjectName(QStringLiteral("LogRpmColumn"));
  rpm_->setAccessibleName(Q(texts(TextKey::LogRpmColumnName)));
  speed_ = new QComboBox(this);
  speed_->setObjectName(QStringLiteral("LogSpeedColumn"));
  speed_->setAccessibleName(Q(texts(TextKey::LogSpeedColumnName)));

  // Two passes: the first counts each name, the second numbers each name's occurrences from 1.
  // Columns Time, RPM, RPM give Time, RPM #1 and RPM #2, and refs_ holds {RPM,1} and {RPM,2} to
  // tell the two apart.
  std::map<std::string, int> ofName;
  for (const LogColumn& c : columns) ++ofName[c.name];
  std::map<std::string, int> seen;
  for (const LogColumn& c : columns) {
    const int occurrence = ++seen[c.name];
    refs_.push_back({c.name, occurrence});
    const QString text = ColumnText(texts, c, occurrence, ofName[c.name]);
    rpm_->addItem(text);
    speed_->addItem(text);
  }
  // A first guess the user corrects: the second column for the engine, the third for the road
  // (the first is usually the time).
  if (rpm_->count() > 1) rpm_->setCurrentIndex(1);
  if (speed_->count() > 2) speed_->setCurrentIndex(2);

  auto* form = new QFormLayout;
  form->addRow(Q(texts(TextKey::LogRpmColumnLabel)), rpm_);
  form->addRow(Q(texts(TextKey::LogSpeedColumnLabel)), speed_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("LogColumnsOk"));
  ok_->setText(Q(texts(TextKey::LogColumnsOk)));
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("LogColumnsCancel"));
  cancel->setText(Q(texts(TextKey::LogColumnsCancel)));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // These are connected after the first guesses are set, so Check is called once explicitly below.
  // With two columns, rpm starts at 1 and speed at 0, so OK is on.
  connect(rpm_, &QComboBox::currentIndexChanged, this, &LogColumnsDialog::Check);
  connect(speed_, &QComboBox::currentIndexChanged, this, &LogColumnsDialog::Check);
  Check();
}

void LogColumnsDialog::Check() {
  // With no columns both indexes are -1 and OK stays off. With a single column both boxes sit on
  // index 0, so OK stays off as well.
  ok_->setEnabled(rpm_->currentIndex() >= 0 && speed_->currentIndex() >= 0 &&
                  rpm_->currentIndex() != speed_->currentIndex());
}

LogColumnRef LogColumnsDialog::RpmColumn() const {
  const int i = rpm_->currentIndex();
  // Index -1, meaning an empty box, yields a default LogColumnRef.
  return i >= 0 ? refs_[static_cast<std::size_t>(i)] : LogColumnRef{};
}

LogColumnRef LogColumnsDialog::SpeedColumn() const {
  const int i = speed_->currentIndex();
  return i >= 0 ? refs_[static_cast<std::size_t>(i)] : LogColumnRef{};
}

}  // namespace zv
