#include "ProgramIcon.h"

// The resource lives in a static library, so nothing would pull it in
// unless it is registered by hand.
static void RegisterIconResource() {
    Q_INIT_RESOURCE(orvtimer);
}

namespace orv {

QIcon ProgramIcon() {
    RegisterIconResource();
    return QIcon(QStringLiteral(":/icons/orvtimer.xpm"));
}

} // namespace orv
