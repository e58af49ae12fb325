// zv_Uninstall: removes what Zorvanta wrote to the settings store.
// The removal itself comes with the settings store; for now it only starts and ends.
#include <QCoreApplication>

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  return 0;
}
