#include "play/HeartCount.h"

HeartCount::Outcome HeartCount::Change(int n) {
    Outcome out;
    if (n == 0) return out;
    const int before = total();
    if (n > 0) {
        if (before >= max) return out;
        if (before + n > max) n = max - before;
        hearts += n;
    } else if (before + n <= 0) {
        hearts = 0;
        extra = 0;
    } else if (extra > 0) {
        if (extra < -n) {
            hearts = hearts + extra + n;
            extra = 0;
        } else {
            extra += n;
        }
    } else {
        hearts += n;
    }
    out.changed = true;
    // Only the step from above 0 to 0 counts, so a hurt at 0 hearts cannot fire it again.
    out.exhausted = before > 0 && total() == 0;
    return out;
}
