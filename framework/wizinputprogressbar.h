#pragma once

#include "wizinput.h"

class KivProgressbar;

// A read-only value bar. In percent mode (range 0 to at most 100) values
// above 100 show as an empty bar without text, and 255 can show a
// deactivation text.
class FRAMEWORK_EXPORT WizInputProgressbar : public WizInput
{
public:
    WizInputProgressbar(QWidget *parent, QString key, int minimum, int maximum, int isStatic,
                        ushort minRevision);

    void setValue(QVariant value) override;
    // One value; or a new maximum and a value; or (unused, marker, value).
    void setValues(QList<QVariant> values) override;
    void clear() override;
    // No chunk, no percentage and no limit line: each would claim a value.
    void setValueUnknown(bool unknown) override;
    void setExtendedTexts(QString text, QString description, QString wizardText,
                          QVariant extras) override;

protected:
    KivProgressbar *bar;

private:
    bool percentMode = false;
    QString format;
    QString deactivationText;
};
