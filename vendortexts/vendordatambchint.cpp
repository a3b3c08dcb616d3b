/*
 * Supplies the error and state texts for the maker key "ChintMB" from two fixed tables that pair
 * device codes with translation keys. Each table is a function-local static, set up on the first
 * call of its function. initTexts(), run by the constructor and again by
 * VendorDataManager::retranslate, copies texts() out of both tables into errorTexts and
 * stateTexts. The error codes pack a status-word index and a single bit into one number, giving
 * one entry for each of the 16 bits of each of the five words. The state codes are single bits 11
 * to 15 with no word index.
 */
#include "vendordatambchint.h"

#include "vendortexttable.h"

const QString VendorDataMbChint::vendorName = QStringLiteral("ChintMB");

namespace {

// Entries are {code key, QT_TRANSLATE_NOOP("VendorDataMbChint", text key)},
// in the order in which they are loaded; the code key is the device's number
// as decimal text without leading zeros. An error code names one of five
// status words: the word index in the top byte, one bit of the word in the
// low 16 bits.

const VendorTextTable &errorTable()
{
    // Worked code: 16809984 is 1 × 16777216 (1 shifted left by 24, into the top byte) plus 32768
    // (bit 15), so word 1, bit 15. The text key repeats this as the word digit followed by the bit
    // in four hex digits: 0x8000 gives locErrorChint18000. Word 0 has nothing in the top byte, so
    // its codes are the bare bit values 1 to 32768. Each code sets exactly one low bit, so a value
    // with two bits set, such as 3 or 16777219, is a key this table does not hold.
    static const VendorTextTable table(VendorDataMbChint::staticMetaObject.className(), {
        // Word 0
        {"1", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00001")},
        {"2", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00002")},
        {"4", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00004")},
        {"8", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00008")},
        {"16", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00010")},
        {"32", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00020")},
        {"64", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00040")},
        {"128", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00080")},
        {"256", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00100")},
        {"512", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00200")},
        {"1024", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00400")},
        {"2048", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint00800")},
        {"4096", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint01000")},
        {"8192", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint02000")},
        {"16384", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint04000")},
        {"32768", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint08000")},
        // Word 1
        {"16777217", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10001")},
        {"16777218", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10002")},
        {"16777220", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10004")},
        {"16777224", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10008")},
        {"16777232", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10010")},
        {"16777248", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10020")},
        {"16777280", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10040")},
        {"16777344", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10080")},
        {"16777472", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10100")},
        {"16777728", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10200")},
        {"16778240", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10400")},
        {"16779264", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint10800")},
        {"16781312", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint11000")},
        {"16785408", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint12000")},
        {"16793600", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint14000")},
        {"16809984", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint18000")},
        // Word 2
        {"33554433", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20001")},
        {"33554434", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20002")},
        {"33554436", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20004")},
        {"33554440", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20008")},
        {"33554448", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20010")},
        {"33554464", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20020")},
        {"33554496", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20040")},
        {"33554560", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20080")},
        {"33554688", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20100")},
        {"33554944", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20200")},
        {"33555456", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20400")},
        {"33556480", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint20800")},
        {"33558528", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint21000")},
        {"33562624", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint22000")},
        {"33570816", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint24000")},
        {"33587200", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint28000")},
        // Word 3
        {"50331649", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30001")},
        {"50331650", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30002")},
        {"50331652", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30004")},
        {"50331656", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30008")},
        {"50331664", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30010")},
        {"50331680", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30020")},
        {"50331712", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30040")},
        {"50331776", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30080")},
        {"50331904", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30100")},
        {"50332160", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30200")},
        {"50332672", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30400")},
        {"50333696", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint30800")},
        {"50335744", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint31000")},
        {"50339840", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint32000")},
        {"50348032", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint34000")},
        {"50364416", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint38000")},
        // Word 4
        {"67108865", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40001")},
        {"67108866", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40002")},
        {"67108868", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40004")},
        {"67108872", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40008")},
        {"67108880", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40010")},
        {"67108896", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40020")},
        {"67108928", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40040")},
        {"67108992", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40080")},
        {"67109120", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40100")},
        {"67109376", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40200")},
        {"67109888", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40400")},
        {"67110912", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint40800")},
        {"67112960", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint41000")},
        {"67117056", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint42000")},
        {"67125248", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint44000")},
        {"67141632", QT_TRANSLATE_NOOP("VendorDataMbChint", "locErrorChint48000")},
    });
    return table;
}

// The state codes are the plain bit values 2048 to 32768, bits 11 to 15, with no word index in the
// top byte. The text key carries the bit in four hex digits: 4096 is 0x1000, which gives
// locStateChintMb1000. A combined value such as 6144 (2048 + 4096) has no entry.
const VendorTextTable &stateTable()
{
    // Same translation context as the error table, so both sets are looked up under
    // VendorDataMbChint in the translation files.
    static const VendorTextTable table(VendorDataMbChint::staticMetaObject.className(), {
        {"2048", QT_TRANSLATE_NOOP("VendorDataMbChint", "locStateChintMb0800")},
        {"4096", QT_TRANSLATE_NOOP("VendorDataMbChint", "locStateChintMb1000")},
        {"8192", QT_TRANSLATE_NOOP("VendorDataMbChint", "locStateChintMb2000")},
        {"16384", QT_TRANSLATE_NOOP("VendorDataMbChint", "locStateChintMb4000")},
        {"32768", QT_TRANSLATE_NOOP("VendorDataMbChint", "locStateChintMb8000")},
    });
    return table;
}

} // namespace

VendorDataMbChint::VendorDataMbChint()
    : VendorData(nullptr)
{
    // The qualified call runs this class's initTexts, as any call made in a constructor would, so
    // both sets are filled before the constructor returns.
    VendorDataMbChint::initTexts();
}

void VendorDataMbChint::initTexts()
{
    // Each set is replaced whole on every call, not merged, so nothing from an earlier call
    // survives a retranslate.
    errorTexts = errorTable().texts();
    // Unlike the ABB table, which clears its state texts, this one fills them, so Chint state
    // codes can get texts of their own before getText falls back.
    stateTexts = stateTable().texts();
}
