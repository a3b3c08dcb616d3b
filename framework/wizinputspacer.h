#pragma once

#include "wizinput.h"

class QFrame;

// A heading row: the label carries the heading, the editor's place shows a
// blank frame or a sunken line. It holds no value.
class FRAMEWORK_EXPORT WizInputSpacer : public WizInput
{
public:
    WizInputSpacer(QWidget *parent, QString key, bool blank, int writable, int loadable, int hidden);

    void setValue(QVariant value) override;
    void setValues(QList<QVariant> values) override;
    void clear() override;

private:
    QFrame *frame;
};
