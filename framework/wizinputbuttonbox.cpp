/*
 * A row with no value of its own that holds a dialog button box with fixed-width save and cancel
 * buttons. Their captions come from the extras under locDownload and locReset, setSaveBlocked
 * switches only the save button, and event filters reach both the box and each button.
 */
#include "wizinputbuttonbox.h"

#include <QDialogButtonBox>
#include <QPushButton>

WizInputButtonbox::WizInputButtonbox(QWidget *parent, QString key, bool wizardStep, uchar initialState)
    : WizInput(parent, key, wizardStep, new QDialogButtonBox, initialState, 1, 0, 1, 0, 0)
    , buttonBox(static_cast<QDialogButtonBox *>(editor))
    , m_cancelButton(new QPushButton)
    , m_saveButton(new QPushButton)
{
    // The 304-pixel box holds the two 141-pixel buttons with 22 pixels to spare.
    buttonBox->setMinimumWidth(304);
    buttonBox->setMaximumWidth(304);

    m_saveButton->setMinimumWidth(141);
    m_saveButton->setMaximumWidth(141);
    m_saveButton->setObjectName(QStringLiteral("btnSave"));
    m_saveButton->setAccessibleName(QStringLiteral("btnSave"));

    m_cancelButton->setMinimumWidth(141);
    m_cancelButton->setMaximumWidth(141);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    m_cancelButton->setAccessibleName(QStringLiteral("btnCancel"));

    // Reset-role buttons stand before the box's stretch, accept-role ones
    // after it: save at the left end, cancel at the right.
    buttonBox->addButton(m_cancelButton, QDialogButtonBox::AcceptRole);
    // The roles only place the buttons: the box's accepted() signal comes from cancel, not from
    // save.
    buttonBox->addButton(m_saveButton, QDialogButtonBox::ResetRole);
}

WizInputButtonbox::~WizInputButtonbox()
{
    // Once added, the buttons are children of the box; deleting them first takes them out of it
    // before the box goes, and editor is nulled because it points at the deleted box.
    delete m_saveButton;
    delete m_cancelButton;
    delete buttonBox;
    editor = nullptr;
}

void WizInputButtonbox::setSaveBlocked(bool blocked)
{
    if (blocked) {
        buttonBox->setEnabled(true);
        m_saveButton->setEnabled(false);
        m_cancelButton->setEnabled(true);
    } else {
        // Unblocking leaves the box's own enabled state as it is.
        m_saveButton->setEnabled(true);
        m_cancelButton->setEnabled(true);
    }
}

void WizInputButtonbox::setValue(QVariant)
{
}

void WizInputButtonbox::setValues(QList<QVariant>)
{
}

void WizInputButtonbox::clear()
{
}

void WizInputButtonbox::installInputEventFilter(QObject *filter)
{
    if (!filter)
        return;
    buttonBox->installEventFilter(filter);
    const auto buttons = buttonBox->buttons();
    // A filter on the box does not see events sent to a button, so each button gets the filter as
    // well.
    for (QAbstractButton *button : buttons)
        button->installEventFilter(filter);
}

void WizInputButtonbox::setExtendedTexts(QString text, QString description, QString wizardText, QVariant extras)
{
    WizInput::setTexts(text, description, wizardText);
    const QVariantMap map = extras.toMap();
    if (map.contains(QStringLiteral("locReset"))) {
        m_cancelButton->setText(map.value(QStringLiteral("locReset")).toString());
        m_cancelButton->setAccessibleDescription(m_cancelButton->text());
    }
    if (map.contains(QStringLiteral("locDownload"))) {
        m_saveButton->setText(map.value(QStringLiteral("locDownload")).toString());
        m_saveButton->setAccessibleDescription(m_saveButton->text());
    }
}
