#include "isprevista.h"

bool isPreVista(const QOperatingSystemVersion &version)
{
    return version.type() == QOperatingSystemVersion::Windows && version.majorVersion() < 6;
}
