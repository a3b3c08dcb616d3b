/*
 * Provides one maker's error and state texts from two function-local static tables, one entry
 * string each. initTexts copies each table's texts() into the errorTexts and stateTexts maps
 * inherited from the base class. The constructor runs initTexts once, so the maps are filled
 * before any lookup. errorText and stateText do not read a map by code on their own: they pass the
 * database handle, the vendor key, the code and the matching map to VendorTextQuery::lookup, and
 * return whatever it gives back. Calling initTexts again refills both maps from the same static
 * tables.
 */
#include "vendordatadanfoss.h"

#include "vendortextquery.h"
#include "vendortexttable.h"

namespace {

// Entries are {QT_TRANSLATE_NOOP("VendorDataDanfoss", key)}: the key is code
// key and text key at once, as the database's uuid column names it.

const VendorTextTable &errorTable()
{
    // Built on the first call only, as a function-local static, and shared by every later call.
    // The context passed is the meta-object's class name, which reads the same as the context
    // literal in every QT_TRANSLATE_NOOP entry, so a class rename must change all these literals
    // too for the two to stay in step. The 88 error codes run 0 to 22, 32 to 36, a sparse set from
    // 101 to 464, then 1001 to 1028; a code in a gap, such as 23 or 100, has no entry.
    static const VendorTextTable table(VendorDataDanfoss::staticMetaObject.className(), {
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_0")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_2")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_3")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_4")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_5")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_6")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_7")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_8")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_9")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_10")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_11")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_12")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_13")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_14")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_15")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_16")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_17")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_18")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_19")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_20")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_21")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_22")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_32")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_33")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_34")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_35")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_36")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_101")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_107")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_110")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_116")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_119")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_125")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_128")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_131")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_134")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_140")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_203")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_215")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_301")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_309")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_311")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_312")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_313")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_316")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_322")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_323")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_324")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_325")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_341")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_343")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_346")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_347")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_351")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_358")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_450")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_453")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_456")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_464")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1001")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1002")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1003")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1004")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1005")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1006")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1007")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1008")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1009")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1010")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1011")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1012")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1013")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1014")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1015")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1016")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1017")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1018")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1019")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1020")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1021")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1022")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1023")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1024")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1025")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1026")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1027")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_ERROR_1028")},
    });
    // The returned reference stays valid until program exit, because it points at the static.
    return table;
}

// Built like errorTable: once, with the same class-name context, but for state codes.
const VendorTextTable &stateTable()
{
    // Eight state codes only: 0, 1, 2 and 16 to 20; codes 3 to 15 have no entry here.
    static const VendorTextTable table(VendorDataDanfoss::staticMetaObject.className(), {
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_0")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_1")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_2")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_16")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_17")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_18")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_19")},
        {QT_TRANSLATE_NOOP("VendorDataDanfoss", "DANFOSS_INV_STATUS_20")},
    });
    return table;
}

} // namespace

// No QObject parent is given, so the object has no Qt owner and whoever creates it must delete it.
VendorDataDanfoss::VendorDataDanfoss()
    : VendorData(nullptr)
{
    // The maps are filled here and not in the base constructor, because initTexts is pure virtual
    // in the base class; naming the class in the call makes plain that this class's own version
    // runs.
    VendorDataDanfoss::initTexts();
}

// Assignment replaces the whole contents of each map, so a repeated call leaves no entries from an
// earlier fill.
void VendorDataDanfoss::initTexts()
{
    // errorTexts and stateTexts are protected members of the base class, so errorTextMap and
    // stateTextMap show these same contents.
    errorTexts = errorTable().texts();
    stateTexts = stateTable().texts();
}

// Unlike the base version, which ignores vendorKey and db, this one forwards both to the query
// helper together with the error map.
QString VendorDataDanfoss::errorText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    // Only the letter "E" and the errorTexts map differ from the state lookup below; the table
    // name passed is the same.
    return VendorTextQuery::lookup(db, "tbl_vendordata_danfoss", "E", code, vendorKey, errorTexts);
}

// Takes the same path as errorText, but for state codes.
QString VendorDataDanfoss::stateText(const QString &code, const QString &vendorKey, QSqlDatabase *db)
{
    // Passes "S" and stateTexts, so the map handed to the helper holds only the eight state
    // entries.
    return VendorTextQuery::lookup(db, "tbl_vendordata_danfoss", "S", code, vendorKey, stateTexts);
}
