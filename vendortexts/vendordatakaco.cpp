/*
 * Provides one maker's error and state texts from two function-local static tables whose entries
 * pair a code key with a text key. initTexts copies each table's texts() into the errorTexts and
 * stateTexts maps inherited from the base class. The constructor runs initTexts once, so both maps
 * are filled before they are read. The error table lists 50 codes. The state table lists 19 state
 * codes, then repeats all 50 error codes with their error text keys, so a state-map lookup with an
 * error code still finds a text.
 */
#include "vendordatakaco.h"

#include "vendortexttable.h"

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataKaco", text key)}, in
// the order in which they are loaded; the code key is the device's number as
// decimal text without leading zeros.

const VendorTextTable &errorTable()
{
    // Built on the first call only, as a function-local static; the context passed is the
    // meta-object's class name, matching the context literal of the QT_TRANSLATE_NOOP entries.
    // Fifty codes run from 10 to 100 with gaps, such as 11, 15 to 17 and 20 to 29, and a code in a
    // gap has no error text. Keys match as text: a device number 48 must arrive as "48", and "048"
    // finds nothing.
    static const VendorTextTable table(VendorDataKaco::staticMetaObject.className(), {
        {"10", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco10")},
        {"12", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco12")},
        {"13", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco13")},
        {"14", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco14")},
        {"18", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco18")},
        {"19", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco19")},
        {"30", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco30")},
        {"31", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco31")},
        {"32", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco32")},
        {"33", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco33")},
        {"34", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco34")},
        {"35", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco35")},
        {"36", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco36")},
        {"38", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco38")},
        {"41", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco41")},
        {"42", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco42")},
        {"43", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco43")},
        {"44", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco44")},
        {"45", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco45")},
        {"46", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco46")},
        {"47", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco47")},
        {"48", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco48")},
        {"49", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco49")},
        {"50", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco50")},
        {"57", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco57")},
        {"58", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco58")},
        {"59", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco59")},
        {"67", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco67")},
        {"70", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco70")},
        {"71", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco71")},
        {"72", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco72")},
        {"73", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco73")},
        {"80", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco80")},
        {"81", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco81")},
        {"82", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco82")},
        {"83", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco83")},
        {"84", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco84")},
        {"85", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco85")},
        {"86", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco86")},
        {"87", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco87")},
        {"88", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco88")},
        {"89", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco89")},
        {"93", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco93")},
        {"94", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco94")},
        {"95", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco95")},
        {"96", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco96")},
        {"97", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco97")},
        {"98", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco98")},
        {"99", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco99")},
        {"100", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco100")},
    });
    // The reference stays valid until program exit, because it points at the static.
    return table;
}

// Holds 69 entries: 19 state codes, then the 50 error codes again.
const VendorTextTable &stateTable()
{
    // None of the state codes (0 to 8, 11, 15, 29, 60, 61, 63, 64, 74, 75 and 79) is also an error
    // code, so no key appears twice in this table and no repeated error line can shadow a state
    // text. Each repeated line names the same source string, under the same context, as its line
    // in errorTable. A change to the error codes must be made in both tables, or the two maps
    // drift apart.
    static const VendorTextTable table(VendorDataKaco::staticMetaObject.className(), {
        {"0", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco0")},
        {"1", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco1")},
        {"2", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco2")},
        {"3", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco3")},
        {"4", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco4")},
        {"5", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco5")},
        {"6", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco6")},
        {"7", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco7")},
        {"8", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco8")},
        {"11", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco11")},
        {"15", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco15")},
        {"29", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco29")},
        {"60", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco60")},
        {"61", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco61")},
        {"63", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco63")},
        {"64", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco64")},
        {"74", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco74")},
        {"75", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco75")},
        {"79", QT_TRANSLATE_NOOP("VendorDataKaco", "locStateKaco79")},
        // The error codes once more, with their error texts.
        {"10", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco10")},
        {"12", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco12")},
        {"13", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco13")},
        {"14", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco14")},
        {"18", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco18")},
        {"19", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco19")},
        {"30", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco30")},
        {"31", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco31")},
        {"32", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco32")},
        {"33", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco33")},
        {"34", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco34")},
        {"35", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco35")},
        {"36", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco36")},
        {"38", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco38")},
        {"41", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco41")},
        {"42", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco42")},
        {"43", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco43")},
        {"44", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco44")},
        {"45", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco45")},
        {"46", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco46")},
        {"47", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco47")},
        {"48", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco48")},
        {"49", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco49")},
        {"50", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco50")},
        {"57", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco57")},
        {"58", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco58")},
        {"59", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco59")},
        {"67", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco67")},
        {"70", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco70")},
        {"71", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco71")},
        {"72", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco72")},
        {"73", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco73")},
        {"80", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco80")},
        {"81", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco81")},
        {"82", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco82")},
        {"83", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco83")},
        {"84", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco84")},
        {"85", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco85")},
        {"86", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco86")},
        {"87", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco87")},
        {"88", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco88")},
        {"89", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco89")},
        {"93", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco93")},
        {"94", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco94")},
        {"95", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco95")},
        {"96", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco96")},
        {"97", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco97")},
        {"98", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco98")},
        {"99", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco99")},
        {"100", QT_TRANSLATE_NOOP("VendorDataKaco", "locErrorKaco100")},
    });
    // Same lifetime as errorTable's static: created once and returned by reference on every call.
    return table;
}

} // namespace

// No QObject parent is given, so the object has no Qt owner and whoever creates it must delete it.
VendorDataKaco::VendorDataKaco()
    : VendorData(nullptr)
{
    // The base constructor cannot fill the maps, because initTexts is pure virtual there; naming
    // the class in the call makes plain that this class's own version runs.
    VendorDataKaco::initTexts();
}

// Assignment replaces each map's whole contents, so a repeated call keeps nothing from an earlier
// fill.
void VendorDataKaco::initTexts()
{
    // The maps are QMaps keyed by QString, so errorTextMap() iterates in text order, not numeric
    // order: "10", then "100", then "12". Code that needs numeric order must sort the keys itself.
    errorTexts = errorTable().texts();
    // Afterwards stateTexts has 69 keys: "4" maps to the text for locStateKaco4, and "48" maps to
    // the text for locErrorKaco48, the same text key that errorTexts holds under "48".
    stateTexts = stateTable().texts();
}
