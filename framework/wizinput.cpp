#include "wizinput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmapCache>

#include "restyle.h"

namespace {

const char *const groupCurrentStyle =
    "#wInputGroup {background-color:white; border-radius: 9px; border-width: 1px; "
    "border-style: inset; border-color: #535353;}";
const char *const groupNormalStyle = "#wInputGroup {background-color:transparent;}";

// Every row carries the same two images: read once and shared, not looked
// up as a file again for each of the many rows.
QPixmap sharedImage(const QString &path)
{
    QPixmap image;
    if (!QPixmapCache::find(path, &image)) {
        image.load(path, "PNG");
        QPixmapCache::insert(path, image);
    }
    return image;
}

} // namespace

WizInput::WizInput(QWidget *parent, QString key, bool wizardStep, QWidget *editor, uchar initialState,
                   int isStatic, int writable, int loadable, int hidden, ushort minRevision)
    : QWidget(parent)
    , m_key(key)
    , isStatic(isStatic)
    , writable(writable)
    , stopPixmap(sharedImage(QStringLiteral(":/stop")))
    , editor(editor)
    , wizardPixmap(sharedImage(QStringLiteral(":/wizIcon")))
    , hidden(hidden)
    , minRevision(minRevision)
    , wizardStep(wizardStep)
    , loadable(loadable)
{
    setAccessibleName(m_key);
    setObjectName(QStringLiteral("wInput"));
    setFixedSize(790, 31);

    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(15);
    horizontalLayout->setContentsMargins(5, 0, 5, 0);

    lblCheckLabel = new QLabel(this);
    lblCheckLabel->setObjectName(QStringLiteral("lblCheckLabel"));
    lblCheckLabel->setAccessibleName(lblCheckLabel->objectName());
    lblCheckLabel->setFixedSize(20, 20);

    if (editor) {
        editor->setAccessibleName(m_key + QStringLiteral("Input"));
        editor->setFocusPolicy(Qt::StrongFocus);
        // A label editor shows device or file data: markup in it is shown as
        // it stands, never rendered or followed.
        if (auto *label = qobject_cast<QLabel *>(editor))
            label->setTextFormat(Qt::PlainText);
    }

    lblWizSymbol = new QLabel(this);
    lblWizSymbol->setObjectName(QStringLiteral("lblWizSymbol"));
    lblWizSymbol->setAccessibleName(lblWizSymbol->objectName());
    lblWizSymbol->setFixedSize(30, 30);
    horizontalLayout->addWidget(lblWizSymbol);

    wInputGroup = new QWidget(this);
    wInputGroup->setObjectName(QStringLiteral("wInputGroup"));
    wInputGroup->setAccessibleName(wInputGroup->objectName());
    horizontalLayout_2 = new QHBoxLayout(wInputGroup);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(10, 0, 10, 0);

    lblInputLabel = new QLabel(wInputGroup);
    lblInputLabel->setObjectName(QStringLiteral("lblInputLabel"));
    lblInputLabel->setAccessibleName(lblInputLabel->objectName());
    lblInputLabel->setMinimumSize(380, 0);
    lblInputLabel->setMaximumSize(380, QWIDGETSIZE_MAX);
    lblInputLabel->setOpenExternalLinks(true);

    horizontalLayout_2->addWidget(lblInputLabel);
    if (editor)
        horizontalLayout_2->addWidget(editor);
    horizontalLayout_2->addWidget(lblCheckLabel);
    horizontalLayout->addWidget(wInputGroup);

    // A row that starts invisible still counts as shown, so its value is read.
    state = initialState | Shown;
    // The row is not shown yet: its first look needs no style-change notice.
    holdStyleChanges(this, [this] { refreshState(); });
}

WizInput::~WizInput() = default;

void WizInput::setMasterCondition(QVariant value, int conditionOperator, uchar masterMode)
{
    conditionValue = value;
    this->conditionOperator = conditionOperator;
    this->masterMode = masterMode;
}

void WizInput::setAcceptable(bool acceptable)
{
    if (acceptable == this->acceptable)
        return;
    this->acceptable = acceptable;
    lblCheckLabel->setPixmap(acceptable ? QPixmap() : stopPixmap);
    emit sendAcceptableStateChange();
}

bool WizInput::isAcceptable() const
{
    if (state & (Disabled | WizardDisabled))
        return true;
    return acceptable;
}

void WizInput::setCheckLabelHidden(bool hidden)
{
    lblCheckLabel->setHidden(hidden);
}

void WizInput::applyVisibility()
{
    // A row not hidden on a page not shown yet appears with its page anyway;
    // showing it now would style and lay it out before the page is in place.
    if (hidden == 0 && !isHidden() && parentWidget() && !parentWidget()->isVisible())
        return;
    setVisible(hidden == 0);
}

QVariant WizInput::value() const
{
    return QVariant(0);
}

void WizInput::revert()
{
}

void WizInput::installInputEventFilter(QObject *filter)
{
    if (editor && filter)
        editor->installEventFilter(filter);
}

void WizInput::setTexts(QString text, QString description, QString wizardText)
{
    lblInputLabel->setText(text);
    lblInputLabel->setAccessibleDescription(lblInputLabel->text());
    this->description = description;
    this->wizardText = wizardText;
}

QString WizInput::labelText() const
{
    return lblInputLabel->text();
}

void WizInput::setValueUnknown(bool unknown)
{
    valueUnknown = unknown;
    // A value set afterwards tells the slaves itself.
    if (unknown)
        emit SendMasterState(value(), this);
}

bool WizInput::editorHasFocus() const
{
    const QWidget *focus = window()->focusWidget();
    return editor && focus && (focus == editor || editor->isAncestorOf(focus));
}

void WizInput::setExtendedTexts(QString, QString, QString, QVariant)
{
}

void WizInput::setLabelValid(bool valid)
{
    lblInputLabel->setStyleSheet(valid ? QStringLiteral("QWidget { color: #000000;}")
                                       : QStringLiteral("QWidget { color: #ff0000;}"));
}

void WizInput::setStateBit(uchar bit)
{
    state |= bit;
    refreshState();
}

void WizInput::clearStateBit(uchar bit)
{
    state &= ~bit;
    refreshState();
}

void WizInput::refreshState()
{
    auto showWizardSymbol = [this](bool show) {
        lblWizSymbol->setPixmap(show ? wizardPixmap.scaled(lblWizSymbol->size(), Qt::KeepAspectRatio,
                                                           Qt::FastTransformation)
                                     : QPixmap());
    };
    // Setting the sheet the group has already would restyle the row anew.
    auto setGroupStyle = [this](const char *style) {
        const QString sheet = QLatin1String(style);
        if (wInputGroup->styleSheet() != sheet)
            wInputGroup->setStyleSheet(sheet);
    };

    if (state & WizardCurrent) {
        showWizardSymbol(true);
        setGroupStyle(groupCurrentStyle);
        setEnabled(true);
        // A step released by its master during the wizard was disabled
        // before it; the current step must always be editable.
        if (editor) {
            editor->setEnabled(true);
            editor->setFocus();
        }
        emit inputEnabled(true);
        emit sendDescriptionWizard(wizardText);
    } else if (state & (WizardEnabled | WizardDisabled)) {
        showWizardSymbol(state & WizardEnabled);
        setGroupStyle(groupNormalStyle);
        emit inputEnabled(false);
    } else if (state & (Enabled | Disabled)) {
        const bool enabled = state & Enabled;
        showWizardSymbol(false);
        setGroupStyle(groupNormalStyle);
        setEnabled(true);
        if (editor)
            editor->setEnabled(enabled);
        emit inputEnabled(enabled);
        lblCheckLabel->setEnabled(enabled);
    }
}

void WizInput::enableByMaster(WizInput *master)
{
    if ((masterMode & FollowEnable) && master) {
        clearStateBit(BlockedByMaster);
        if (!inWizard()) {
            clearStateBit(Disabled);
            setStateBit(Enabled);
        } else if (wizardStep) {
            clearStateBit(WizardDisabled);
            setStateBit(WizardEnabled);
            emit SendWizardState(this, master);
        }
    }
    // Judged by the row's own flag, not isVisible(): a row on a page that is
    // not shown at the moment must follow its master all the same.
    if ((masterMode & FollowVisibility) && (isHidden() || !(state & Shown))) {
        setVisible(true);
        setStateBit(Shown);
    }
}

void WizInput::disableByMaster(WizInput *master)
{
    if ((masterMode & FollowEnable) && master) {
        setStateBit(BlockedByMaster);
        if (inWizard()) {
            clearStateBit(WizardEnabled);
            setStateBit(WizardDisabled);
        } else {
            clearStateBit(Enabled);
            setStateBit(Disabled);
        }
    }
    if ((masterMode & FollowVisibility) && (!isHidden() || (state & Shown))) {
        setVisible(false);
        clearStateBit(Shown);
    }
}

bool WizInput::conditionHolds(int valueKind, const QVariant &masterValue, int conditionOperator,
                              const QVariant &conditionValue)
{
    switch (valueKind) {
    case BoolValue: {
        const bool m = masterValue.toBool();
        const bool c = conditionValue.toBool();
        switch (conditionOperator) {
        case Equal: return m == c;
        case NotEqual: return m != c;
        default: return false;
        }
    }
    case IntValue: {
        // A value that is no number counts as 0 (toInt gives 0 then).
        const int m = masterValue.toInt();
        const int c = conditionValue.toInt();
        switch (conditionOperator) {
        case Equal: return m == c;
        case Less: return m < c;
        case LessEqual: return m <= c;
        case Greater: return m > c;
        case GreaterEqual: return m >= c;
        case NotEqual: return m != c;
        default: return false;
        }
    }
    default: {
        const int r = QString::compare(masterValue.toString(), conditionValue.toString(), Qt::CaseSensitive);
        switch (conditionOperator) {
        case Equal: return r == 0;
        case Less: return r < 0;
        case LessEqual: return r <= 0;
        case Greater: return r > 0;
        case GreaterEqual: return r >= 0;
        case NotEqual: return r != 0;
        default: return false;
        }
    }
    }
}

void WizInput::ReceiveMasterState(QVariant value, WizInput *master)
{
    // A blocked master blocks its slaves whatever it sends, so a chain of
    // conditions blocks from the first failing link down. So does a master
    // whose value is not known: its real value might forbid them.
    if (master && ((master->state & BlockedByMaster) || master->valueUnknown)) {
        disableByMaster(master);
    } else {
        const int kind = master ? master->valueKind : int(TextValue);
        if (conditionHolds(kind, value, conditionOperator, conditionValue))
            enableByMaster(master);
        else
            disableByMaster(master);
    }
    emit sendAcceptableStateChange();
}

void WizInput::enterEvent(QEvent *event)
{
    if (state & (Disabled | Enabled))
        emit sendDescription(description);
    QWidget::enterEvent(event);
}

void WizInput::leaveEvent(QEvent *event)
{
    emit sendDescription(QString());
    QWidget::leaveEvent(event);
}
