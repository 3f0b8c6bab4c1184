// The date field order of the date and time display rules.
#include "core/settings_bits.h"

void setDateOrder(DateFormat& format, UINT iDate) {
    format.dateOrder[0] = iDate == 0 ? DATE_MONTH : iDate == 1 ? DATE_DAY : DATE_YEAR;
    format.dateOrder[1] = iDate == 0 ? DATE_DAY : DATE_MONTH;
    format.dateOrder[2] = iDate == 2 ? DATE_DAY : DATE_YEAR;
}
