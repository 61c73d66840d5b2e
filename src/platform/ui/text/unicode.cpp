/*
 * Asks HarfBuzz's default Unicode functions for the category, so which code points count as
 * assigned depends on the library's Unicode data.
 */
#include "platform/ui/text/unicode.h"

#include <hb.h>

namespace Platform {

bool IsStandardCharacter(char32_t point) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), point);
    return category != HB_UNICODE_GENERAL_CATEGORY_SURROGATE && category != HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE &&
           category != HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED;
}

}  // namespace Platform
