/*
 * Supplies the error and state texts for the maker key "PowerOne" from two fixed tables, each
 * built once in a function-local static on its first use. Unlike the hex-keyed tables, the text
 * keys here do not follow from the code number: each code is paired by hand with an E or W number.
 * Between them the two tables cover every code from 0 to 79, each in exactly one table. initTexts
 * copies both tables into the inherited lists, and the constructor runs it.
 */
#include "vendordatapowerone.h"

#include "vendortexttable.h"

// Maker key text; the tables take the class name "VendorDataPowerOne" as their translation
// context.
const QString VendorDataPowerOne::vendorName = QStringLiteral("PowerOne");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataPowerOne", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // The E numbers mostly rise with the code, but not always. Code 24 maps to E049 and 69 maps to
    // E048, and E008 is not used. Some codes share a key, so they show the same text: 16 and 26
    // both use E012, 25 and 29 both use E019, and 24 and 78 both use E049. The gaps in this list,
    // such as 11, 13 and 18, are the codes held by the state table.
    static const VendorTextTable table(VendorDataPowerOne::staticMetaObject.className(), {
        {"2", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE001")},
        {"4", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE002")},
        {"6", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE003")},
        {"7", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE004")},
        {"8", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE005")},
        {"9", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE006")},
        {"10", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE007")},
        {"12", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE009")},
        {"14", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE010")},
        {"15", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE011")},
        {"16", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE012")},
        {"17", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE013")},
        {"19", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE014")},
        {"20", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE015")},
        {"21", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE016")},
        {"22", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE017")},
        {"23", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE018")},
        {"24", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE049")},
        {"25", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE019")},
        {"26", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE012")},
        {"27", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE020")},
        {"28", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE021")},
        {"29", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE019")},
        {"30", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE022")},
        {"31", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE023")},
        {"37", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE024")},
        {"38", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE025")},
        {"39", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE026")},
        {"40", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE027")},
        {"41", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE028")},
        {"42", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE029")},
        {"43", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE030")},
        {"44", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE031")},
        {"45", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE032")},
        {"48", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE033")},
        {"49", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE034")},
        {"50", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE035")},
        {"51", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE036")},
        {"54", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE037")},
        {"56", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE038")},
        {"57", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE039")},
        {"58", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE040")},
        {"59", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE041")},
        {"60", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE042")},
        {"61", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE043")},
        {"65", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE044")},
        {"66", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE045")},
        {"69", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE048")},
        {"72", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE046")},
        {"78", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE049")},
        {"79", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locErrorPowerOneE050")},
    });
    // Returns the static, so the table is built only on the first call.
    return table;
}

const VendorTextTable &stateTable()
{
    // The state codes fill the gaps in the error list. For example, 11 lies between the error
    // codes 10 and 12 and maps to W011. Codes 1 and 5 share W001, so they show the same text. The
    // keys for codes 0, 18 and 67 carry words instead of a W number. No number here also appears
    // in the error table.
    static const VendorTextTable table(VendorDataPowerOne::staticMetaObject.className(), {
        {"0", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneNoAlarm")},
        {"1", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW001")},
        {"3", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW002")},
        {"5", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW001")},
        {"11", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW011")},
        {"13", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW003")},
        {"18", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneGroundFault")},
        {"32", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW004")},
        {"33", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW005")},
        {"34", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW006")},
        {"35", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW007")},
        {"36", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW008")},
        {"46", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW009")},
        {"47", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW010")},
        {"52", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW012")},
        {"53", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW013")},
        {"55", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW014")},
        {"62", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW015")},
        {"63", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW016")},
        {"64", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW017")},
        {"67", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneAntiIslanding")},
        {"68", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW020")},
        {"70", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW018")},
        {"71", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW019")},
        {"73", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW021")},
        {"74", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW025")},
        {"75", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW022")},
        {"76", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW023")},
        {"77", QT_TRANSLATE_NOOP("VendorDataPowerOne", "locStatePowerOneW024")},
    });
    // The same static is returned on every call.
    return table;
}

} // namespace

VendorDataPowerOne::VendorDataPowerOne()
    : VendorData(nullptr)
{
    // The qualified call runs this class's version directly, so both lists are filled before
    // construction ends.
    VendorDataPowerOne::initTexts();
}

void VendorDataPowerOne::initTexts()
{
    // Assignment replaces the member's contents, so repeated calls to initTexts give the same
    // lists and do not duplicate entries.
    errorTexts = errorTable().texts();
    // The state list is loaded after the error list, but neither depends on the other, so their
    // order does not matter.
    stateTexts = stateTable().texts();
}
