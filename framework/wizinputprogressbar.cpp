#include "wizinputprogressbar.h"

#include "kivprogressbar.h"
#include "restyle.h"

namespace {

const quint8 deactivated = 255; // the device's "power control off" value

} // namespace

WizInputProgressbar::WizInputProgressbar(QWidget *parent, QString key, int minimum, int maximum,
                                         int isStatic, ushort minRevision)
    : WizInput(parent, key, false, new KivProgressbar, Disabled, isStatic, 0, 1, 0, minRevision)
    , bar(static_cast<KivProgressbar *>(editor))
    , format(QStringLiteral("%p%"))
{
    valueKind = IntValue;
    bar->setOrientation(Qt::Horizontal);
    bar->setMinimum(minimum);
    bar->setMaximum(maximum);
    bar->setStyleSheet(QStringLiteral(
        "QProgressBar:horizontal { border: 1px solid gray; border-radius: 3px; background: white; "
        "padding: 1px; text-align: center; } "
        "QProgressBar::chunk:horizontal { background: qlineargradient(x1: 0, y1: 0.5, x2: 1, y2: 0.5, "
        "stop: 0 CornflowerBlue, stop: 1 LightSkyBlue); }"));
    // The row stays disabled, its percentage must not turn grey on the blue.
    keepTextColourWhenDisabled(bar);
    percentMode = minimum == 0 && maximum <= 100;
}

void WizInputProgressbar::setValue(QVariant value)
{
    bar->setFormat(format);
    const uint number = value.toUInt();
    bar->setValue(int(number));
    if (percentMode && number > 100) {
        // Above 100 nothing is under way (a finished search, power control
        // off): an empty bar without a percentage, never "0%".
        bar->setValue(0);
        bar->setFormat(number == deactivated ? deactivationText : QString());
    }
    emit SendMasterState(value, this);
}

void WizInputProgressbar::setValues(QList<QVariant> values)
{
    switch (values.size()) {
    case 1:
        setValue(values.at(0));
        break;
    case 2:
        bar->setMaximum(values.at(0).toInt());
        setValue(values.at(1));
        break;
    case 3:
        // 8 bits as the device sends them: 255 (no limit) becomes -1.
        bar->setMarker(qint8(quint8(values.at(1).toInt())));
        setValue(values.at(2));
        break;
    default:
        break;
    }
    // A range of 0 to 0 would turn the bar into a busy animation.
    if (bar->maximum() == 0 && bar->value() == 0)
        bar->setMaximum(1);
}

void WizInputProgressbar::clear()
{
    bar->setValue(0);
}

void WizInputProgressbar::setValueUnknown(bool unknown)
{
    if (unknown) {
        bar->setMarker(-1);
        // Below the minimum the bar draws neither chunk nor text.
        bar->reset();
    }
    WizInput::setValueUnknown(unknown);
}

void WizInputProgressbar::setExtendedTexts(QString text, QString description, QString wizardText,
                                           QVariant extras)
{
    WizInput::setTexts(text, description, wizardText);
    const QVariantMap map = extras.toMap();
    if (map.contains(QStringLiteral("locBarFormat")))
        format = map.value(QStringLiteral("locBarFormat")).toString();
    if (map.contains(QStringLiteral("locBarDeactivation")))
        deactivationText = map.value(QStringLiteral("locBarDeactivation")).toString();
    bar->setFormat(format);
}
