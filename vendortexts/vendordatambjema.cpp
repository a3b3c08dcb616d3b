/*
 * Gives the maker key "JemaMB" empty error and state lists after every initTexts call.
 */
#include "vendordatambjema.h"

const QString VendorDataMbJema::vendorName = QStringLiteral("JemaMB");

VendorDataMbJema::VendorDataMbJema()
    : VendorData(nullptr)
{
    VendorDataMbJema::initTexts();
}

void VendorDataMbJema::initTexts()
{
    errorTexts.clear();
    stateTexts.clear();
}
