// irrXML's number parsing reads the decimal point characters from a global
// that the rest of Irrlicht normally defines.
#include <fast_atof.h>

namespace irr {
namespace core {
irr::core::stringc LOCALE_DECIMAL_POINTS(".");
}  // namespace core
}  // namespace irr
