/*
 * Builds the list of every message the plugin can send, each paired with the group key it answers
 * to. create allocates one message per entry with new, 54 in all, and returns them in a list. The
 * numbered groups come from loops that hand each instance its own key and number. The two error
 * messages and the inverter-state message all receive the one VendorDataManager pointer passed in.
 */
#include "pcpmessagetable.h"

#include "pcpmessageacknerrors.h"
#include "pcpmessagebeeper.h"
#include "pcpmessagecaterror.h"
#include "pcpmessagedevice.h"
#include "pcpmessagefactoryreset.h"
#include "pcpmessagefinishupdate.h"
#include "pcpmessagefirmware.h"
#include "pcpmessageinitinternalupdate.h"
#include "pcpmessageinitupdate.h"
#include "pcpmessageinternalupdateability.h"
#include "pcpmessageinvcommon.h"
#include "pcpmessageinvstate.h"
#include "pcpmessageinvvalues.h"
#include "pcpmessageinverteraddress.h"
#include "pcpmessageinverterserial.h"
#include "pcpmessageinvertertype.h"
#include "pcpmessagelan.h"
#include "pcpmessagenetstates.h"
#include "pcpmessagenettest.h"
#include "pcpmessagenewesterror.h"
#include "pcpmessagenewestpclogentry.h"
#include "pcpmessagepcalarm.h"
#include "pcpmessagepccntconfig.h"
#include "pcpmessageportalcomunication.h"
#include "pcpmessagepowercontrolsource.h"
#include "pcpmessagepowercontrol.h"
#include "pcpmessagepowercontrolcurrent.h"
#include "pcpmessagepowercontrollevel.h"
#include "pcpmessagepowercontrollock.h"
#include "pcpmessagepreupdatecheck.h"
#include "pcpmessagepreverror.h"
#include "pcpmessageprevpclogentry.h"
#include "pcpmessageproxy.h"
#include "pcpmessageremoveinv.h"
#include "pcpmessagescanprogress.h"
#include "pcpmessagestartscan.h"
#include "pcpmessagettversion.h"
#include "pcpmessagetimeout.h"
#include "pcpmessagetransmitupdate.h"
#include "pcpmessagewlan.h"

namespace PcpMessageTable {

QList<Entry> create(VendorDataManager *vendorDataManager)
{
    // Entries are appended in the order written here. The lock groups are the only ones added in
    // descending number.
    QList<Entry> table;
    table << Entry(PcpMessageTimeout::GROUP_KEY, new PcpMessageTimeout());
    table << Entry(PcpMessageLan::GROUP_KEY, new PcpMessageLan());
    table << Entry(PcpMessageWlan::GROUP_KEY, new PcpMessageWlan());
    table << Entry(PcpMessagePowercontrol::GROUP_KEY, new PcpMessagePowercontrol());
    table << Entry(PcpMessagePowerControlSource::GROUP_KEY, new PcpMessagePowerControlSource());
    table << Entry(PcpMessagePowercontrolCurrent::GROUP_KEY, new PcpMessagePowercontrolCurrent());
    table << Entry(PcpMessagePowercontrolLevel::GROUP_KEY, new PcpMessagePowercontrolLevel());
    table << Entry(PcpMessagePcCntConfig::GROUP_KEY, new PcpMessagePcCntConfig());
    table << Entry(PcpMessageInvValues::GROUP_KEY, new PcpMessageInvValues());
    // Two series of three: INV_COMMON_1 to 3 with the prefix "Inv" and INVERTER_COMMON_1 to 3 with
    // "Inverter". Each message gets its key, its prefix and its inverter number.
    const QPair<QString, QString> commonSeries[] = {
        {QStringLiteral("INV_COMMON_%1"), QStringLiteral("Inv")},
        {QStringLiteral("INVERTER_COMMON_%1"), QStringLiteral("Inverter")},
    };
    for (const auto &series : commonSeries) {
        for (quint8 n = 1; n <= 3; ++n) {
            const QString key = series.first.arg(n);
            table << Entry(key, new PcpMessageInvCommon(key, series.second, n));
        }
    }
    table << Entry(PcpMessageScanProgress::GROUP_KEY, new PcpMessageScanProgress());
    table << Entry(PcpMessageBeeper::GROUP_KEY, new PcpMessageBeeper());
    table << Entry(PcpMessageProxy::GROUP_KEY, new PcpMessageProxy());
    table << Entry(PcpMessageDevice::GROUP_KEY, new PcpMessageDevice());
    table << Entry(PcpMessageStartScan::GROUP_KEY, new PcpMessageStartScan());
    // INV_DELETE_1 to 3. Each message writes its own inverter number, whatever the request holds.
    for (quint8 n = 1; n <= 3; ++n) {
        const QString key = QStringLiteral("INV_DELETE_%1").arg(n);
        table << Entry(key, new PcpMessageRemoveInv(key, n));
    }
    table << Entry(PcpMessageInitUpdate::GROUP_KEY, new PcpMessageInitUpdate());
    table << Entry(PcpMessageTransmitUpdate::GROUP_KEY, new PcpMessageTransmitUpdate());
    table << Entry(PcpMessageFinishUpdate::GROUP_KEY, new PcpMessageFinishUpdate());
    table << Entry(PcpMessageFactoryReset::GROUP_KEY, new PcpMessageFactoryReset());
    // POWERCONTROL_LOCK3 comes first and LOCK1 last. Each gets the value key with the same number,
    // and all three read the same command.
    for (int n = 3; n >= 1; --n) {
        const QString key = QStringLiteral("POWERCONTROL_LOCK%1").arg(n);
        table << Entry(key, new PcpMessagePowercontrolLock(key, QStringLiteral("PowerControlLock%1").arg(n)));
    }
    // This registry pointer is also given to the inverter-state message further down.
    table << Entry(PcpMessageNewestError::GROUP_KEY, new PcpMessageNewestError(vendorDataManager));
    table << Entry(PcpMessagePrevError::GROUP_KEY, new PcpMessagePrevError(vendorDataManager));
    table << Entry(PcpMessageInverterAddress::GROUP_KEY, new PcpMessageInverterAddress());
    table << Entry(PcpMessageInverterSerial::GROUP_KEY, new PcpMessageInverterSerial());
    table << Entry(PcpMessageInverterType::GROUP_KEY, new PcpMessageInverterType());
    table << Entry(PcpMessageAcknErrors::GROUP_KEY, new PcpMessageAcknErrors());
    // Six category groups, numbered 1 to 6. Each message gets its key and its n, and the keys are
    // spelled exactly as built here.
    for (int n = 1; n <= 6; ++n) {
        const QString key = QStringLiteral("ERROR_CATGEGORY_%1").arg(n);
        table << Entry(key, new PcpMessageCatError(key, n));
    }
    table << Entry(PcpMessageNewestPcLogEntry::GROUP_KEY, new PcpMessageNewestPcLogEntry());
    table << Entry(PcpMessagePrevPcLogEntry::GROUP_KEY, new PcpMessagePrevPcLogEntry());
    table << Entry(PcpMessagePortalComunication::GROUP_KEY, new PcpMessagePortalComunication());
    table << Entry(PcpMessageInvState::GROUP_KEY, new PcpMessageInvState(vendorDataManager));
    table << Entry(PcpMessageNetStates::GROUP_KEY, new PcpMessageNetStates());
    table << Entry(PcpMessageNetTest::GROUP_KEY, new PcpMessageNetTest());
    table << Entry(PcpMessageInternalUpdateAbility::GROUP_KEY, new PcpMessageInternalUpdateAbility());
    table << Entry(PcpMessagePreUpdateCheck::GROUP_KEY, new PcpMessagePreUpdateCheck());
    table << Entry(PcpMessageInitInternalUpdate::GROUP_KEY, new PcpMessageInitInternalUpdate());
    table << Entry(PcpMessageFirmware::GROUP_KEY, new PcpMessageFirmware());
    table << Entry(PcpMessageTTVersion::GROUP_KEY, new PcpMessageTTVersion());
    table << Entry(PcpMessagePcAlarm::GROUP_KEY, new PcpMessagePcAlarm());
    // create keeps no pointer to the messages it allocated; they leave only through this list.
    return table;
}

} // namespace PcpMessageTable
