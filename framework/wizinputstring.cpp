#include "wizinputstring.h"

#include <QEvent>
#include <QLineEdit>
#include <QRegExpValidator>

#include "textcut.h"

WizInputString::WizInputString(QWidget *parent, QString key, bool wizardStep, uchar initialState,
                               QString inputMask, QString regExp, int isStatic)
    : WizInput(parent, key, wizardStep, new QLineEdit, initialState, isStatic, 1, 1, 0, 0)
    , lineEdit(static_cast<QLineEdit *>(editor))
{
    // Before the check of what was typed: it judges the user's text.
    connect(lineEdit, &QLineEdit::textEdited, this, [this] { m_unknownShown = false; });
    if (!regExp.isEmpty()) {
        lineEdit->setValidator(
            new QRegExpValidator(QRegExp(regExp, Qt::CaseSensitive, QRegExp::RegExp), this));
        connect(lineEdit, &QLineEdit::textEdited, this, &WizInputString::onTextChanged);
    }
    if (!inputMask.isEmpty())
        lineEdit->setInputMask(inputMask);
    loadedValue = QString(QLatin1String(""));
    lineEdit->setText(loadedValue.toString());
    setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit->installEventFilter(this);
}

void WizInputString::disableByMaster(WizInput *master)
{
    // A field the user emptied goes back to its loaded value before it is
    // locked, so the category save never writes the empty text. Without a
    // loaded value there is nothing to go back to, and nothing to judge.
    if (value().toString().isEmpty() && !loadedValue.toString().isEmpty())
        revert();
    WizInput::disableByMaster(master);
}

void WizInputString::setValue(QVariant value)
{
    const QString text = value.toString();
    if (text == this->value().toString() && !valueCleared)
        return;
    m_unknownShown = false;
    showText(text);
    loadedValue = value;
    onTextChanged(text);
    valueCleared = false;
}

void WizInputString::setValues(QList<QVariant> values)
{
    if (!values.isEmpty())
        setValue(values.first());
}

QVariant WizInputString::value() const
{
    if (m_unknownShown)
        return loadedValue.toString();
    return m_showingCut ? m_wholeText : lineEdit->text();
}

void WizInputString::revert()
{
    if (valueUnknown) {
        showUnknown();
        onTextChanged(value().toString());
        return;
    }
    setValue(loadedValue);
}

void WizInputString::clear()
{
    // A cleared row holds nothing it could go back to: a stale value brought
    // back would pass for one read from the device.
    loadedValue = QString(QLatin1String(""));
    lineEdit->setText(QString());
    lineEdit->setToolTip(QString());
    m_wholeText.clear();
    m_showingCut = false;
    m_unknownShown = false;
    valueCleared = true;
}

void WizInputString::setValueUnknown(bool unknown)
{
    // What the user typed, or is typing, stays.
    if (unknown && !editorHasFocus() && value().toString() == loadedValue.toString())
        showUnknown();
    WizInput::setValueUnknown(unknown);
}

void WizInputString::showUnknown()
{
    m_unknownShown = true;
    m_showingCut = false;
    m_wholeText.clear();
    lineEdit->setText(QString());
    lineEdit->setToolTip(QString());
    lineEdit->setAccessibleDescription(QString());
    // The value read next is shown even if it is the one before.
    valueCleared = true;
}

void WizInputString::onTextChanged(QString text)
{
    const QValidator *validator = lineEdit->validator();
    if (!validator) {
        setAcceptable(true);
        emit SendMasterState(text, this);
        return;
    }
    // The whole text is judged, never the cut one on screen.
    QString whole = value().toString();
    int pos = 0;
    if (validator->validate(whole, pos) == QValidator::Acceptable) {
        setAcceptable(true);
        emit SendMasterState(whole, this);
    } else {
        setAcceptable(false);
    }
}

bool WizInputString::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit && !m_unknownShown) {
        // The user edits the whole text; a cut one would be written back cut.
        if (event->type() == QEvent::FocusIn && m_showingCut) {
            m_showingCut = false;
            lineEdit->setText(m_wholeText);
            lineEdit->setAccessibleDescription(lineEdit->text());
        } else if (event->type() == QEvent::FocusOut && !m_showingCut) {
            showText(lineEdit->text());
        } else if (event->type() == QEvent::Resize && !lineEdit->hasFocus()
                   && lineEdit->inputMask().isEmpty()) {
            // A text set before the page was laid out was cut to a width the
            // field no longer has.
            showText(value().toString());
        }
    }
    return WizInput::eventFilter(watched, event);
}

void WizInputString::showText(const QString &text)
{
    m_wholeText = text;
    // An input mask rewrites whatever is set, so a masked field is never cut;
    // a focused one is being edited and keeps the whole text too.
    if (!lineEdit->inputMask().isEmpty() || lineEdit->hasFocus()) {
        lineEdit->setText(text);
        lineEdit->setAccessibleDescription(lineEdit->text());
        lineEdit->setToolTip(QString());
        m_showingCut = false;
        return;
    }
    m_showingCut = showCutText(lineEdit, text);
}
