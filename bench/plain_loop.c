/* The yardstick for the command-line search: a plain C loop doing the speed evaluations of the
 * search's worst case (bench/data/WORST.RAT with a request no plan meets) the way a first
 * program would: every pass computes the speed of every option row of every gear for every
 * primary/final pair again, 20 passes x 8 primary pairs x 200 sprocket pairs x 6 gears x 10
 * rows = 1.92 million evaluations. It prints how many rows fell inside the windows, so that
 * the work cannot be left out. */
#include <math.h>
#include <stdio.h>

int main(void) {
  const double tyre = 1.9, shiftNe = 13000.0;
  const float request[6] = {93, 104, 115, 126, 137, 148};
  long inside = 0;
  for (int pass = 1; pass <= 20; ++pass) {
    const float tol = (float)pass;
    for (int p = 1; p <= 8; ++p) {
      const double primary = 64.0 / (20 + p);
      for (int front = 12; front <= 21; ++front) {
        for (int rear = 35; rear <= 54; ++rear) {
          const double pair = tyre * shiftNe * 60.0 / 1000.0 / (primary * rear / front);
          for (int g = 1; g <= 6; ++g) {
            for (int r = 1; r <= 10; ++r) {
              const float speed = (float)(pair * (10 + 2 * g + r) / 30.0);
              const float d = speed - request[g - 1];
              if (-tol <= d && d <= tol && fabsf(d) >= 0.0f) ++inside;
            }
          }
        }
      }
    }
  }
  printf("%ld rows inside the windows\n", inside);
  return 0;
}
