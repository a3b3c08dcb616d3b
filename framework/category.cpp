#include "category.h"

#include <QMap>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariantMap>

#include "categoryselector.h"
#include "icommand.h"
#include "iiodevice.h"
#include "restyle.h"
#include "wizinput.h"
#include "wizinputbuttonbox.h"

quint16 deviceRevision = 0;

namespace {

const char *const pageNormalStyle = "#scrollAreaWidgetContents {background-color:white;}";
const char *const pageWizardStyle = "#scrollAreaWidgetContents {background-color:transparent;}";

} // namespace

Category::Category(QWidget *parent, QString name)
    : QWidget(parent)
    , name(name)
{
    tile = new CategorySelector(this, name, QStringLiteral(":/") + name + QStringLiteral("_small"),
                                QStringLiteral(":/") + name + QStringLiteral("_big"),
                                QStringLiteral(":/") + name + QStringLiteral("_over"));
    setAccessibleName(name);
    // The category shows nothing itself: its page and tile live elsewhere in
    // the view. Shown, it would lie over the top of the page stack and take
    // the mouse from the first row there.
    hide();

    // Born where it will be stacked: moved there later, the page would be
    // styled once without the view's sheets and then all over again.
    scrollArea = new QScrollArea(parent);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setAccessibleName(scrollArea->objectName());
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFrameShadow(QFrame::Plain);
    scrollArea->setLineWidth(0);
    scrollArea->setWidgetResizable(true);

    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setAccessibleName(scrollAreaWidgetContents->objectName());
    scrollAreaWidgetContents->setGeometry(0, 0, 829, 179);
    scrollArea->setWidget(scrollAreaWidgetContents);

    verticalLayout = new QVBoxLayout(scrollAreaWidgetContents);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(15);
    spacer = new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout->addItem(spacer);

    state = CategoryEnabled;
    refreshState();
}

Category::~Category()
{
    // Rows, layout and spacer live on the page; when the page went first they
    // went with it.
    if (scrollArea) {
        verticalLayout->removeItem(spacer);
        // The chain holds exactly the rows this category owns; plain widgets
        // go with the page.
        WizInput *input = firstInput;
        while (input) {
            WizInput *next = input->nextItem;
            verticalLayout->removeWidget(input);
            delete input;
            input = next;
        }
        delete spacer;
        delete verticalLayout;
        delete scrollArea.data(); // takes its contents along and leaves the page stack
    }
    firstInput = lastInput = nullptr;
    m_buttonBox = nullptr;
    delete tile.data();
}

void Category::setText(QString text)
{
    if (tile)
        tile->setText(text);
}

void Category::refreshState()
{
    if (!tile || !scrollArea)
        return;
    scrollAreaWidgetContents->setEnabled(true);
    // Setting the sheet a page has already would restyle all its rows anew.
    const bool wizard = state & (CategoryWizard | CategoryBeforeWizard);
    const QString sheet = QLatin1String(wizard ? pageWizardStyle : pageNormalStyle);
    if (scrollArea->styleSheet() != sheet)
        scrollArea->setStyleSheet(sheet);
    tile->setEnabled(!wizard);
    tile->setSelected(state & CategorySelected);
}

void Category::insertWidget(QWidget *widget)
{
    placeUnstyled(widget, [this, widget] { verticalLayout->insertWidget(verticalLayout->count() - 1, widget); });
}

void Category::addInput(WizInput *input)
{
    if (!input)
        return;
    insertWidget(input);
    if (lastInput) {
        lastInput->nextItem = input;
        input->prevItem = lastInput;
    }
    if (!firstInput)
        firstInput = input;
    lastInput = input;
    if (input->key() == QStringLiteral("Save") + name)
        m_buttonBox = dynamic_cast<WizInputButtonbox *>(input);
}

void Category::clearInputs()
{
    for (WizInput *input = firstInput; input; input = input->nextItem)
        input->clear();
}

bool Category::hasCyclicInputs() const
{
    for (WizInput *input = firstInput; input; input = input->nextItem) {
        if (input->isCyclic())
            return true;
    }
    return false;
}

void Category::requestLoad(bool onlyCyclic, IIoDevice *device, ICommand *resultCommand,
                           ICommand *queueEmptyCommand)
{
    if (!device)
        return;
    QMap<QString, bool> groups;
    for (WizInput *input = firstInput; input; input = input->nextItem) {
        if (input->isNotLoadable() || !(input->state & WizInput::Shown))
            continue;
        if (!input->isSupported(deviceRevision)) {
            input->setLabelValid(false);
            emit signal_InvalidRevision();
            continue;
        }
        if (!onlyCyclic || input->isCyclic()) {
            const QString group = device->groupForKey(input->key());
            if (!group.isEmpty() && !groups.contains(group))
                groups.insert(group, input->isCyclic());
        }
        input->setLabelValid(true);
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        device->AddLoadRequest(QVariantMap{{it.key(), it.value()}}, resultCommand, queueEmptyCommand);
}

void Category::requestLoadAll(IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand)
{
    if (!device)
        return;
    QMap<QString, bool> groups;
    for (WizInput *input = firstInput; input; input = input->nextItem) {
        if (input->isNotLoadable() || !(input->state & WizInput::Shown))
            continue;
        const QString group = device->groupForKey(input->key());
        if (!group.isEmpty())
            groups.insert(group, false);
    }
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        device->AddLoadRequest(QVariantMap{{it.key(), it.value()}}, resultCommand, queueEmptyCommand);
}

bool Category::requestSave(IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand)
{
    return requestSave(device, resultCommand, queueEmptyCommand, nullptr, nullptr, nullptr);
}

bool Category::requestSave(IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand,
                           const std::function<bool(const QString &group)> &writable, QStringList *skipped,
                           QStringList *sent)
{
    if (!device)
        return false;
    QVariantMap request;
    QString currentGroup;
    bool any = false;
    bool lastSent = false;
    // A map is worth sending once it holds its group key and at least one value.
    auto sendable = [&]() { return !currentGroup.isEmpty() && request.size() >= 2; };
    auto send = [&]() {
        lastSent = false;
        if (!sendable())
            return;
        if (writable && !writable(currentGroup)) {
            if (skipped && !skipped->contains(currentGroup))
                skipped->append(currentGroup);
            return;
        }
        device->AddLoadRequest(request, resultCommand, queueEmptyCommand);
        if (sent)
            sent->append(currentGroup);
        any = true;
        lastSent = true;
    };
    for (WizInput *input = firstInput; input; input = input->nextItem) {
        if (input->isReadOnly() || !input->isSupported(deviceRevision))
            continue;
        const QString group = device->groupForKey(input->key());
        if (!group.isEmpty() && group != currentGroup) {
            send();
            request = QVariantMap{{group, false}};
            currentGroup = group;
        }
        if (!currentGroup.isEmpty())
            request.insert(input->key(), input->value());
    }
    send();
    // Without a filter the answer is the plain save's: the last run went out.
    return writable ? any : lastSent;
}
