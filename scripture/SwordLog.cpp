#include "scripture/SwordLog.h"

#include <swlog.h>

void QuietSwordLog() { sword::SWLog::getSystemLog()->setLogLevel(0); }
