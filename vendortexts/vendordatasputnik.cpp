/*
 * Supplies the error and state texts for the maker key "SolarMax". The error entries are kept in
 * one static vector that feeds two tables. The error table is built from that vector alone. The
 * state table is built from 25 state entries followed by a copy of all 80 error entries, so every
 * error code also has a state entry with the same text key. Both tables are function-local statics
 * built on first use. initTexts copies their texts() into the inherited errorTexts and stateTexts,
 * and the constructor runs it.
 */
#include "vendordatasputnik.h"

#include "vendortexttable.h"

// The maker key text differs from the class name "VendorDataSputnik", which serves as the
// translation context for every entry.
const QString VendorDataSputnik::vendorName = QStringLiteral("SolarMax");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataSputnik", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros.

const std::vector<VendorTextEntry> &errorEntries()
{
    // This is a plain static vector and not a table, so that both errorTable and stateEntries can
    // read it. It holds 80 codes from 20101 to 20198, and each text key ends in its own code in
    // decimal, for example 20101 gives "...20101". Some numbers in that range are left out here
    // because they are state codes, for example 20131, 20154 and 20155.
    static const std::vector<VendorTextEntry> entries = {
        {"20101", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20101")},
        {"20102", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20102")},
        {"20103", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20103")},
        {"20104", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20104")},
        {"20105", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20105")},
        {"20106", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20106")},
        {"20107", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20107")},
        {"20108", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20108")},
        {"20109", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20109")},
        {"20110", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20110")},
        {"20111", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20111")},
        {"20112", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20112")},
        {"20113", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20113")},
        {"20114", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20114")},
        {"20115", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20115")},
        {"20116", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20116")},
        {"20117", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20117")},
        {"20118", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20118")},
        {"20119", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20119")},
        {"20120", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20120")},
        {"20121", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20121")},
        {"20122", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20122")},
        {"20123", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20123")},
        {"20124", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20124")},
        {"20125", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20125")},
        {"20126", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20126")},
        {"20127", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20127")},
        {"20128", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20128")},
        {"20129", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20129")},
        {"20130", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20130")},
        {"20132", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20132")},
        {"20133", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20133")},
        {"20135", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20135")},
        {"20136", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20136")},
        {"20137", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20137")},
        {"20138", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20138")},
        {"20139", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20139")},
        {"20140", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20140")},
        {"20141", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20141")},
        {"20142", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20142")},
        {"20143", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20143")},
        {"20144", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20144")},
        {"20145", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20145")},
        {"20146", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20146")},
        {"20147", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20147")},
        {"20148", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20148")},
        {"20150", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20150")},
        {"20151", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20151")},
        {"20153", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20153")},
        {"20156", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20156")},
        {"20157", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20157")},
        {"20158", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20158")},
        {"20159", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20159")},
        {"20160", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20160")},
        {"20161", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20161")},
        {"20163", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20163")},
        {"20164", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20164")},
        {"20165", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20165")},
        {"20166", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20166")},
        {"20167", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20167")},
        {"20168", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20168")},
        {"20169", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20169")},
        {"20170", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20170")},
        {"20171", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20171")},
        {"20172", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20172")},
        {"20173", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20173")},
        {"20174", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20174")},
        {"20175", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20175")},
        {"20176", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20176")},
        {"20177", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20177")},
        {"20178", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20178")},
        {"20179", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20179")},
        {"20180", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20180")},
        {"20185", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20185")},
        {"20186", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20186")},
        {"20187", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20187")},
        {"20188", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20188")},
        {"20189", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20189")},
        {"20191", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20191")},
        {"20198", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20198")},
    };
    // Returns a reference to the one static vector, which is built on the first call. That first
    // call can come from errorTable or from stateEntries; either order gives the same vector.
    return entries;
}

// The error table holds the 80 entries above and nothing else.
const VendorTextTable &errorTable()
{
    // className() gives "VendorDataSputnik", matching the context in QT_TRANSLATE_NOOP, so the
    // table is handed the same context its entries were marked with.
    static const VendorTextTable table(VendorDataSputnik::staticMetaObject.className(), errorEntries());
    // Later calls return this same table without building it again.
    return table;
}

// The state list ends with the error entries once more, with their error texts.
std::vector<VendorTextEntry> stateEntries()
{
    // This is a local vector, not a static, so it is built anew on each call. stateTable calls
    // this function only once, because its own table is static. The 25 entries run from 20002 to
    // 20155, and each text key ends in its code.
    std::vector<VendorTextEntry> entries = {
        {"20002", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20002")},
        {"20003", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20003")},
        {"20004", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20004")},
        {"20006", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20006")},
        {"20007", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20007")},
        {"20008", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20008")},
        {"20009", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20009")},
        {"20010", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20010")},
        {"20011", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20011")},
        {"20012", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20012")},
        {"20013", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20013")},
        {"20014", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20014")},
        {"20015", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20015")},
        {"20016", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20016")},
        {"20017", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20017")},
        {"20018", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20018")},
        {"20019", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20019")},
        {"20021", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20021")},
        {"20022", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20022")},
        {"20023", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20023")},
        {"20024", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20024")},
        {"20050", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20050")},
        {"20131", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20131")},
        {"20154", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20154")},
        {"20155", QT_TRANSLATE_NOOP("VendorDataSputnik", "locStateSputnik20155")},
    };
    // Both calls to errorEntries() return the same static vector, so begin and end bound one valid
    // range. Taking them from two separate vectors would not form a valid range. After the insert
    // the list holds 25 + 80 = 105 entries, with the state codes first and then the error codes in
    // their own order. The state codes and error codes do not overlap, so no code appears twice.
    entries.insert(entries.end(), errorEntries().begin(), errorEntries().end());
    // The local vector is returned by value, so the language can move it out of the function or
    // construct it in place.
    return entries;
}

// The state table combines both sets of codes, so a code such as 20101 has an entry in the state
// list as well as in the error list.
const VendorTextTable &stateTable()
{
    // Because the table is static, stateEntries runs only once per program, on the first call
    // here.
    static const VendorTextTable table(VendorDataSputnik::staticMetaObject.className(), stateEntries());
    // Returns the same static on every call.
    return table;
}

} // namespace

// The base class is passed nullptr; after that the constructor fills both lists.
VendorDataSputnik::VendorDataSputnik()
    : VendorData(nullptr)
{
    // The qualified call runs this class's own version, so both lists are loaded before the object
    // is used.
    VendorDataSputnik::initTexts();
}

// Can be called again; each call reloads both lists from the same static tables.
void VendorDataSputnik::initTexts()
{
    // Assignment replaces the error list's previous contents, so repeated calls do not pile up
    // entries.
    errorTexts = errorTable().texts();
    // The state list gets 105 texts, and its last 80 carry the same keys as the error list, so
    // those codes have a state entry and an error entry with the same text key.
    stateTexts = stateTable().texts();
}
