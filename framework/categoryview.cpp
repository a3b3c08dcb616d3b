/*
 * Builds a category view: a page stack with one scrolling page per category, a column of tiles to
 * pick them, a description area and a wizard bar that walks the rows marked as wizard steps.
 * Categories are created on first mention by categoryFor and kept both in a list and in a chain
 * (firstCategory, lastCategory, nextItem, prevItem). Rows go into a flat list by key, where
 * masters are found and wired to the rows that depend on them. Every look of a category or row
 * follows its state bits, which the setBit and clearBit helpers change. In wizard mode,
 * currentStep, m_currentCategory and wizardActive drive the arrows and the position label, and
 * onWizardHide turns each row's wizard bits back into normal ones.
 */
#include "categoryview.h"

#include <QPushButton>
#include <QScrollArea>

#include "category.h"
#include "categoryselector.h"
#include "keypressfilter.h"
#include "restyle.h"
#include "wizinput.h"
#include "wizinputbuttonbox.h"

namespace {

// Frames of the view's groups in normal mode with a transparent background; onWizardHide sets this
// sheet on the whole view.
const char *const normalStyle =
    "#wOptionGroup, #wCategoryGroup, #wDescriptionGroup, #wWizardNavBar, #wWizardDescriptionGroup, "
    "#wStatusBar {background-color:transparent; border-width: 1px; border-style: inset; "
    "border-color: #535353; border-radius: 9px;}";
// The same frames filled light grey for wizard mode; only the background differs, and onWizardShow
// swaps it in.
const char *const wizardStyle =
    "#wOptionGroup, #wCategoryGroup, #wDescriptionGroup, #wWizardNavBar, #wWizardDescriptionGroup, "
    "#wStatusBar {background-color:rgb(240, 240, 240); border-width: 1px; border-style: inset; "
    "border-color: #535353; border-radius: 9px;}";

// Margin kept around a wizard step when its page scrolls to it.
constexpr int stepMarginPx = 50;

// Every change of an item's bits is followed by its refreshState(), so that
// its look follows its bits.
template <typename T>
void setBit(T *item, uchar bit)
{
    // Bits are only added, never replaced, so a caller that means to swap two bits clears one and
    // sets the other.
    item->state |= bit;
    item->refreshState();
}

template <typename T>
void clearBit(T *item, uchar bit)
{
    // The complement is cast back to uchar to fit the one-byte state; only the given bits go, the
    // rest are kept.
    item->state &= uchar(~bit);
    item->refreshState();
}

template <typename T>
bool holds(const T *item, uchar mask)
{
    // All bits of mask must be present, not just one: with mask Enabled|WizardEnabled, a row
    // holding only Enabled does not count.
    return (item->state & mask) == mask;
}

// The first item from first on (first included) that holds mask.
template <typename T>
T *firstWith(T *first, uchar mask)
{
    // A null start gives null; next() is asked only when first itself fails the test.
    if (!first || holds(first, mask))
        return first;
    return first->next(1, mask);
}

// The last item from last back (last included) that holds mask.
template <typename T>
T *lastWith(T *last, uchar mask)
{
    if (!last || holds(last, mask))
        return last;
    return last->prev(mask);
}

} // namespace

// The first argument is unused: the view is built with no parent of its own.
CategoryView::CategoryView(QWidget *, QString name, bool showStatusBar)
    : IView(nullptr)
    , exitImage(QStringLiteral(":/wizExit"))
{
    // The sheet before the widgets it styles: set afterwards it would
    // restyle every one of them.
    setStyleSheet(QLatin1String(normalStyle));
    setupUi(this);
    setObjectName(name);
    setAccessibleName(name);

    // Each arrow holds two images, one for moving a step within the page and one for moving to
    // another category; updateWizardNavigation chooses which state, and so which image, shows.
    lblWizRight->setImage(WizardNavButton::NavStepDown, QStringLiteral(":/wizDown"));
    lblWizRight->setImage(WizardNavButton::NavNextCategory, QStringLiteral(":/wizNext"));
    lblWizLeft->setImage(WizardNavButton::NavStepUp, QStringLiteral(":/wizUp"));
    lblWizLeft->setImage(WizardNavButton::NavPrevCategory, QStringLiteral(":/wizPrev"));

    // The exit image is scaled once, to the label's size at this point, keeping its aspect ratio.
    lblWizExit->setPixmap(exitImage.scaled(lblWizExit->size(), Qt::KeepAspectRatio, Qt::FastTransformation));

    connect(lblWizExit, &ClickableLabel::clicked, this, &CategoryView::onWizardHideExited);
    connect(lblWizLeft, &ClickableLabel::clicked, this, &CategoryView::onlblWizLeftclicked);
    connect(lblWizRight, &ClickableLabel::clicked, this, &CategoryView::onlblWizRightclicked);

    // The filter has no parent and is owned here; the destructor resets it only after every
    // category, and so every row it was installed on, is gone.
    keyFilter = std::make_unique<KeyPressFilter>(nullptr);
    updateWizardNavigation();
    connect(keyFilter.get(), &KeyPressFilter::nextClicked, this, &CategoryView::onlblWizRightclicked);
    connect(keyFilter.get(), &KeyPressFilter::prevClicked, this, &CategoryView::onlblWizLeftclicked);
    connect(keyFilter.get(), &KeyPressFilter::exitClicked, this, &CategoryView::onWizardHideExited);

    // With no category yet, this only emits leaveCategoryView; there is no current category to
    // leave.
    setActive(false, true);
    // Puts the view into normal mode from the start: wizard groups hidden, the normal sheet set
    // and wizardActive false.
    onWizardHide();

    // The status bar shows with the page unless hidden; a show() here would
    // polish it long before that.
    if (!showStatusBar) {
        wStatusBar->hide();
    } else {
        // The description group gives up the status bar's height plus 10 pixels, fixed as both its
        // minimum and maximum, so that the status bar fits below it.
        const int height = wDescriptionGroup->height() - wStatusBar->height() - 10;
        wDescriptionGroup->setMinimumHeight(height);
        wDescriptionGroup->setMaximumHeight(height);
    }
}

// Pointers into the rows are cleared first; categories are then taken off the list one at a time,
// so the list shrinks on each pass, and each Category deletes its own rows and page.
CategoryView::~CategoryView()
{
    // Rows may still signal while they go; nothing of the view may reach them.
    m_currentCategory = nullptr;
    currentStep = nullptr;
    firstCategory = lastCategory = nullptr;
    inputs.clear();
    pendingMasters.clear();
    while (!categories.isEmpty())
        delete categories.takeFirst();
    // Last, so that no row still holding the filter outlives it.
    keyFilter.reset();
}

void CategoryView::addCategory(Category *category)
{
    if (!category)
        return;
    // The page was made in the stack (categoryFor), so it is not restyled here.
    stackedWidget->addWidget(category->page());
    // The tile is inserted at the index equal to the number of categories so far, before this
    // category is appended: the third category goes to index 2, so tiles stay in the order they
    // were added, ahead of anything else in the column.
    placeUnstyled(category->selector(),
                  [this, category] { verticalLayout_4->insertWidget(categories.size(), category->selector()); });
    // Appends to the chain that navigation and the wizard walk; the list categories keeps the same
    // order.
    if (lastCategory) {
        lastCategory->nextItem = category;
        category->prevItem = lastCategory;
    }
    if (!firstCategory)
        firstCategory = category;
    lastCategory = category;
    // The first category added becomes the shown page and the selected tile.
    if (categories.isEmpty()) {
        stackedWidget->setCurrentWidget(category->page());
        setBit(category, Category::CategorySelected);
    }
    // A click on the tile selects its category through doSelect.
    connect(category->selector(), &CategorySelector::clicked, this, &CategoryView::doSelect);
    categories.append(category);
}

void CategoryView::addInput(QString categoryName, WizInput *input, QString masterKey, QVariant conditionValue,
                            int conditionOperator, uchar masterMode)
{
    if (!input)
        return;
    Category *category = categoryFor(categoryName);
    // The flat list keeps one row per key: a second row with the same key still joins its
    // category, but findInput keeps returning the first.
    if (!findInput(input->key()))
        inputs.append(input);
    category->addInput(input);

    // A row that named this key as its master before the master existed is wired now, and its
    // waiting entry is dropped.
    const auto waiting = pendingMasters.find(input->key());
    if (waiting != pendingMasters.end()) {
        connect(input, &WizInput::SendMasterState, waiting.value(), &WizInput::ReceiveMasterState);
        pendingMasters.erase(waiting);
    }

    // The condition is set before the master link, so the row has it once its master starts
    // signalling.
    input->setMasterCondition(conditionValue, conditionOperator, masterMode);
    // An unknown master is parked in pendingMasters until a row with that key is added.
    if (WizInput *master = findInput(masterKey))
        connect(master, &WizInput::SendMasterState, input, &WizInput::ReceiveMasterState);
    else
        pendingMasters.insert(masterKey, input);

    // Keys typed in the row's editor reach the filter, whose signals drive the wizard arrows and
    // exit.
    input->installInputEventFilter(keyFilter.get());

    // True only when the row just added is its category's button box, which Category::addInput
    // records for the key "Save" plus the category name; only then are save and cancel wired.
    if (WizInputButtonbox *box = category->buttonBox(); box && static_cast<WizInput *>(box) == input) {
        connect(box->saveButton(), &QPushButton::clicked, this, &CategoryView::doCategorySave);
        connect(box->cancelButton(), &QPushButton::clicked, this, &CategoryView::doCategoryCancel);
    }

    connect(input, &WizInput::sendDescription, this, &CategoryView::receiveDescription);
    connect(input, &WizInput::sendDescriptionWizard, this, &CategoryView::receiveDescriptionWizard);
    connect(input, &WizInput::SendWizardState, this, &CategoryView::ReceiveWizardState);
    connect(input, &WizInput::sendAcceptableStateChange, this, &CategoryView::receiveAcceptableStateChange);
    connect(input, &WizInput::saveValue, this, &CategoryView::saveValue);

    input->applyVisibility();
}

void CategoryView::addWidget(QString categoryName, QWidget *widget)
{
    if (!widget)
        return;
    // The category is created on first mention, even when it only ever holds plain widgets.
    categoryFor(categoryName)->insertWidget(widget);
}

// A category made for a plain widget may get rows later, so it reports rows
// that are too new like any other.
Category *CategoryView::categoryFor(const QString &name)
{
    // New categories put their pages straight into the stack and are linked and tiled by
    // addCategory.
    Category *category = findCategory(name);
    if (!category) {
        category = new Category(stackedWidget, name);
        connect(category, &Category::signal_InvalidRevision, this, &CategoryView::slot_InvalidRevision);
        addCategory(category);
    }
    return category;
}

Category *CategoryView::findCategory(QString name) const
{
    // Linear search in the order added; the first name that matches wins.
    for (Category *category : categories) {
        if (category->name == name)
            return category;
    }
    return nullptr;
}

WizInput *CategoryView::findInput(QString key) const
{
    for (WizInput *input : inputs) {
        if (input->key() == key)
            return input;
    }
    return nullptr;
}

bool CategoryView::hasWizardSteps() const
{
    // Walks the chain and stops at the first row that reports itself as a wizard step anywhere.
    for (Category *category = firstCategory; category;
         category = category->next(0, Category::CategoryEnabled)) {
        for (WizInput *input = category->firstInput; input; input = input->nextItem) {
            if (input->isWizardStep())
                return true;
        }
    }
    return false;
}

void CategoryView::setInputValue(QString key, QVariant value)
{
    if (WizInput *input = findInput(key)) {
        // The row is marked as known before its value is set.
        input->setValueUnknown(false);
        input->setValue(value);
    }
}

void CategoryView::setInputValues(QString key, QVariantList values)
{
    if (WizInput *input = findInput(key)) {
        input->setValueUnknown(false);
        input->setValues(values);
    }
}

void CategoryView::setInputTexts(QString key, QString text, QString description, QString wizardText)
{
    if (WizInput *input = findInput(key))
        input->setTexts(text, description, wizardText);
}

void CategoryView::setInputExtendedTexts(QString key, QString text, QString description, QString wizardText,
                                         QVariant extras)
{
    if (WizInput *input = findInput(key))
        input->setExtendedTexts(text, description, wizardText, extras);
}

void CategoryView::setCategoryText(QString categoryName, QString text)
{
    if (Category *category = findCategory(categoryName))
        category->setText(text);
}

void CategoryView::setStatusText(QString text)
{
    lblStatusText->setText(text);
}

void CategoryView::clearAllInputs()
{
    // Clears each category's rows through the chain.
    for (Category *category = firstCategory; category; category = category->nextItem)
        category->clearInputs();
}

void CategoryView::retranslate()
{
    // Retranslating resets the texts, so the accessible description is copied again and the step
    // label is rebuilt with tr().
    retranslateUi(this);
    lblStatusText->setAccessibleDescription(lblStatusText->text());
    updateWizardNavigation();
}

// Activation emits enterCategoryView and then reselects either the first category or the current
// one; deactivation emits leaveCategoryView and, when a category is current, leaveCategory for it.
void CategoryView::setActive(bool active, bool selectFirst)
{
    this->active = active;
    if (active) {
        emit enterCategoryView();
        if (selectFirst) {
            if (firstCategory) {
                m_currentCategory = firstCategory;
                doSelect(firstCategory->name);
            }
        } else if (m_currentCategory) {
            doSelect(m_currentCategory->name);
        }
        return;
    }
    emit leaveCategoryView();
    if (m_currentCategory)
        emit leaveCategory(m_currentCategory);
}

void CategoryView::setWizardButton(QObject *button)
{
    // The button is kept as a plain QObject; setWizardButtonEnabled later tells a widget from any
    // other object.
    wizardButton = button;
    // The host hands any button-like object; its clicked() is reached by name.
    if (button)
        connect(button, SIGNAL(clicked()), this, SLOT(doWizardShow()));
}

// An unknown name leaves everything as it is.
void CategoryView::doSelect(QString name)
{
    Category *category = findCategory(name);
    if (!category)
        return;
    stackedWidget->setCurrentWidget(category->page());
    // Every selected category is cleared and left, not just the current one; selecting the
    // category that is already selected emits leaveCategory and then loadCategory for that same
    // category.
    for (Category *selected : qAsConst(categories)) {
        if (selected->state & Category::CategorySelected) {
            clearBit(selected, Category::CategorySelected);
            emit leaveCategory(selected);
        }
    }
    setBit(category, Category::CategorySelected);
    // A page with rows is scrolled back to its top.
    if (category->firstInput)
        category->page()->ensureVisible(0, 0, 1, 1);
    emit loadCategory(category);
    m_currentCategory = category;
    // The new category's save box is judged again at once, and the wizard arrows with it.
    receiveAcceptableStateChange();
}

void CategoryView::receiveDescription(QString text)
{
    lblDescriptionText->setText(text);
    lblDescriptionText->setAccessibleDescription(lblDescriptionText->text());
}

void CategoryView::receiveDescriptionWizard(QString text)
{
    lblDescriptionWizardText->setText(text);
    lblDescriptionWizardText->setAccessibleDescription(lblDescriptionWizardText->text());
}

void CategoryView::receiveAcceptableStateChange()
{
    if (m_currentCategory && m_currentCategory->hasButtonBox()) {
        bool acceptable = true;
        // Acceptance is the AND over the category's rows in chain order; the loop stops at the
        // first row that is not acceptable.
        for (WizInput *input = m_currentCategory->firstInput; input && acceptable; input = input->nextItem)
            acceptable = input->isAcceptable();

        WizInputButtonbox *box = m_currentCategory->buttonBox();
        // A box that its master blocks is left as it is.
        if (!(box->state & WizInput::BlockedByMaster)) {
            // In wizard mode the box gets WizardEnabled or WizardDisabled; otherwise Enabled or
            // Disabled.
            setInputEnabledState(box, acceptable, wizardActive);
            box->setSaveBlocked(!acceptable);
            if (!acceptable && wizardActive && currentStep == box) {
                // The way on is closed: hand the step back to the row above.
                if (WizInput *previous = box->prev(WizInput::WizardEnabled)) {
                    clearBit<WizInput>(box, WizInput::WizardCurrent);
                    currentStep = previous;
                    setBit(previous, WizInput::WizardCurrent);
                }
            }
        }
    }
    updateWizardNavigation();
}

// Exactly one bit of the chosen pair is kept. With wizard true and enabled false, WizardEnabled is
// cleared and WizardDisabled set; the other pair is left untouched.
void CategoryView::setInputEnabledState(WizInput *input, bool enabled, bool wizard)
{
    if (!input)
        return;
    const uchar on = wizard ? (enabled ? WizInput::WizardEnabled : WizInput::WizardDisabled)
                            : (enabled ? WizInput::Enabled : WizInput::Disabled);
    const uchar off = wizard ? (enabled ? WizInput::WizardDisabled : WizInput::WizardEnabled)
                             : (enabled ? WizInput::Disabled : WizInput::Enabled);
    clearBit(input, off);
    setBit(input, on);
}

// In wizard mode saving also moves the wizard on to the next category that has a step, or ends it
// when there is none.
void CategoryView::doCategorySave()
{
    // Without a current category there is nothing the owner could save.
    if (m_currentCategory)
        emit saveCategory(m_currentCategory);
    if (wizardActive)
        goToWizardCategory(true);
}

// Reverts every row of the current category in chain order.
void CategoryView::doCategoryCancel()
{
    if (!m_currentCategory)
        return;
    for (WizInput *input = m_currentCategory->firstInput; input; input = input->nextItem)
        input->revert();
}

void CategoryView::saveValue(WizInput *input, QVariant value)
{
    emit saveInputValue(input, value);
}

void CategoryView::doWizardShow()
{
    emit onWizardShowRaised();
}

void CategoryView::slot_InvalidRevision()
{
    emit signal_InvalidRevision();
}

// ---------------------------------------------------------------------------
// Wizard navigation

void CategoryView::onWizardShow()
{
    // A second start would leave two current steps behind.
    if (wizardActive)
        return;
    setWizardButtonEnabled(false);
    wDescriptionGroup->hide();
    setStyleSheet(QLatin1String(wizardStyle));
    wWizardDescriptionGroup->show();
    wWizardNavBar->show();
    wizardActive = true;

    // Rows blocked by their master when the wizard starts are remembered, so that leaveWizardState
    // can enable the ones that were let go meanwhile.
    blockedAtWizardStart.clear();
    for (Category *category : qAsConst(categories)) {
        for (WizInput *input = category->firstInput; input; input = input->nextItem) {
            if (input->state & WizInput::BlockedByMaster)
                blockedAtWizardStart.insert(input);
        }
    }

    bool stepChosen = false;
    // Every category walked gets CategoryWizard and loses its selection; only the one holding the
    // chosen step is selected again.
    for (Category *category = firstCategory; category;
         category = category->next(0, Category::CategoryEnabled)) {
        setBit(category, Category::CategoryWizard);
        clearBit(category, Category::CategorySelected);

        // Among enabled rows, those that are not steps get WizardDisabled and steps get
        // WizardEnabled; the first step found in chain order becomes the current step, and its
        // category is selected and shown.
        for (WizInput *input = firstWith(category->firstInput, WizInput::Enabled); input;
             input = input->next(1, WizInput::Enabled)) {
            if (!input->isWizardStep()) {
                setBit(input, WizInput::WizardDisabled);
                continue;
            }
            setBit(input, WizInput::WizardEnabled);
            if (stepChosen)
                continue;
            stepChosen = true;
            m_currentCategory = category;
            setBit(category, Category::CategorySelected);
            currentStep = input;
            setBit(input, WizInput::WizardCurrent);
            stackedWidget->setCurrentWidget(category->page());
            // The step hands the focus to its editor as it restyles; done again
            // now that its page is shown, so that the keys reach the editor.
            input->refreshState();
            category->page()->ensureWidgetVisible(input, stepMarginPx, stepMarginPx);
        }
        // Disabled rows are kept out of the wizard as well.
        for (WizInput *input = firstWith(category->firstInput, WizInput::Disabled); input;
             input = input->next(1, WizInput::Disabled))
            setBit(input, WizInput::WizardDisabled);

        // Categories before the one holding the first step are marked CategoryBeforeWizard; the
        // step's own category and all later ones are not.
        if (!stepChosen)
            setBit(category, Category::CategoryBeforeWizard);
    }

    // The category the wizard starts in is judged like one it moves to.
    if (stepChosen)
        receiveAcceptableStateChange();
    else
        updateWizardNavigation();
    // The wizard is announced as shown and not finished.
    emit onWizardChange(true, false);
}

void CategoryView::onWizardHide()
{
    // Only if the wizard hid it: shown on a page not yet shown, the group
    // would be polished long before anyone sees it.
    if (wDescriptionGroup->testAttribute(Qt::WA_WState_ExplicitShowHide))
        wDescriptionGroup->show();
    setWizardButtonEnabled(true);
    setStyleSheet(QLatin1String(normalStyle));
    wWizardDescriptionGroup->hide();
    wWizardNavBar->hide();
    wizardActive = false;

    // Every category loses both wizard bits, and every row its wizard bits through
    // leaveWizardState.
    for (Category *category : qAsConst(categories)) {
        clearBit(category, Category::CategoryWizard);
        clearBit(category, Category::CategoryBeforeWizard);
        for (WizInput *input = category->firstInput; input; input = input->nextItem)
            leaveWizardState(input);
    }
    blockedAtWizardStart.clear();
}

// Back to exactly one of Enabled and Disabled. A row that its master blocks
// stays disabled, whatever it was before; a reachable step, and a row that its
// master let go during the wizard, is enabled; any other row keeps the normal
// bit it had when the wizard started.
void CategoryView::leaveWizardState(WizInput *input)
{
    // The three bits the wizard sets on rows.
    const uchar wizardBits = WizInput::WizardDisabled | WizInput::WizardEnabled | WizInput::WizardCurrent;
    // A row the wizard never marked keeps its normal bits; this only refreshes it.
    if (!(input->state & wizardBits)) {
        clearBit(input, WizInput::WizardCurrent);
        return;
    }
    // Read before the bits are cleared. A WizardEnabled row that is not blocked ends Enabled; a
    // WizardDisabled row that was Disabled before stays Disabled.
    const bool reachable = input->state & WizInput::WizardEnabled;
    clearBit(input, WizInput::WizardCurrent);
    clearBit(input, WizInput::WizardDisabled);
    clearBit(input, WizInput::WizardEnabled);

    bool enabled;
    if (input->state & WizInput::BlockedByMaster)
        enabled = false;
    else if (reachable || blockedAtWizardStart.contains(input))
        enabled = true;
    else
        enabled = input->state & WizInput::Enabled;
    setInputEnabledState(input, enabled, false);
}

void CategoryView::onWizardHideFinished()
{
    // Reports a finished wizard before leaving wizard mode; onWizardHideExited reports an exit
    // instead, and only while the wizard runs.
    emit onWizardChange(false, true);
    onWizardHide();
}

void CategoryView::onWizardHideExited()
{
    if (!wizardActive)
        return;
    emit onWizardChange(false, false);
    onWizardHide();
}

// Counts over the flat row list in the order rows were added. total counts rows that are current
// or WizardEnabled; index counts the enabled rows before the current one. With five steps and the
// third current, index is 2 and the label reads Step 3 of 5.
void CategoryView::updateWizardNavigation()
{
    quint16 total = 0;
    quint16 index = 0;
    bool currentSeen = false;
    for (WizInput *input : qAsConst(inputs)) {
        if (input->state & WizInput::WizardCurrent) {
            ++total;
            currentSeen = true;
        } else if (input->state & WizInput::WizardEnabled) {
            ++total;
            if (!currentSeen)
                ++index;
        }
    }

    // Without a current step both arrows keep the states they had.
    if (currentStep) {
        // Left goes up within the page when an enabled row lies above, back a category when the
        // current step is not the first overall, and nowhere otherwise.
        if (currentStep->prev(WizInput::WizardEnabled))
            lblWizLeft->setState(WizardNavButton::NavStepUp);
        else if (index > 0)
            lblWizLeft->setState(WizardNavButton::NavPrevCategory);
        else
            lblWizLeft->setState(WizardNavButton::NavNone);

        // Computed in int, so with no steps at all total minus one is -1.
        const bool lastStepOfView = int(index) >= int(total) - 1;
        // Right is closed while the step is not acceptable; it goes down within the page, or on to
        // the next category only when the current category has no button box, whose save button
        // moves the wizard on instead.
        if (!currentStep->isAcceptable())
            lblWizRight->setState(WizardNavButton::NavNone);
        else if (currentStep->next(1, WizInput::WizardEnabled))
            lblWizRight->setState(WizardNavButton::NavStepDown);
        else if (!lastStepOfView && m_currentCategory && !m_currentCategory->hasButtonBox())
            lblWizRight->setState(WizardNavButton::NavNextCategory);
        else
            lblWizRight->setState(WizardNavButton::NavNone);
    }

    lblWizPos->setText(tr("Step %1 of %2").arg(index + 1).arg(total));
}

void CategoryView::onlblWizRightclicked()
{
    // The arrows keep their last states after the wizard; the keys must not
    // move steps or end a wizard that no longer runs.
    if (!wizardActive)
        return;
    // Each arrow acts by the state that updateWizardNavigation last gave it.
    switch (lblWizRight->state()) {
    case WizardNavButton::NavStepDown:
        doDownWizardStep();
        break;
    case WizardNavButton::NavNextCategory:
        goToWizardCategory(true);
        break;
    default:
        break;
    }
}

void CategoryView::onlblWizLeftclicked()
{
    if (!wizardActive)
        return;
    switch (lblWizLeft->state()) {
    case WizardNavButton::NavStepUp:
        doUpWizardStep();
        break;
    case WizardNavButton::NavPrevCategory:
        goToWizardCategory(false);
        break;
    default:
        break;
    }
}

void CategoryView::doDownWizardStep()
{
    if (!currentStep)
        return;
    // Stays put when no enabled row follows within the page.
    WizInput *next = currentStep->next(1, WizInput::WizardEnabled);
    if (!next)
        return;
    clearBit(currentStep, WizInput::WizardCurrent);
    currentStep = next;
    setBit(next, WizInput::WizardCurrent);
    // The new step is scrolled into view with a margin around it.
    if (m_currentCategory)
        m_currentCategory->page()->ensureWidgetVisible(next, stepMarginPx, stepMarginPx);
    updateWizardNavigation();
}

void CategoryView::doUpWizardStep()
{
    if (!currentStep)
        return;
    WizInput *previous = currentStep->prev(WizInput::WizardEnabled);
    if (!previous)
        return;
    clearBit(currentStep, WizInput::WizardCurrent);
    currentStep = previous;
    setBit(previous, WizInput::WizardCurrent);
    if (m_currentCategory)
        m_currentCategory->page()->ensureWidgetVisible(previous, stepMarginPx, stepMarginPx);
    updateWizardNavigation();
}

void CategoryView::goToWizardCategory(bool forward)
{
    if (!m_currentCategory)
        return;

    // Back: the nearest earlier wizard category with an enabled row gets its last such row as the
    // step; with none, nothing moves.
    if (!forward) {
        for (Category *category = m_currentCategory->prev(Category::CategoryWizard); category;
             category = category->prev(Category::CategoryWizard)) {
            if (WizInput *input = lastWith(category->lastInput, WizInput::WizardEnabled)) {
                selectWizardStep(category, input);
                return;
            }
        }
        return;
    }

    // Forward from the last category of the chain ends the wizard.
    if (!m_currentCategory->nextItem) {
        onWizardHideFinished();
        return;
    }
    Category *target = nullptr;
    // The target is the first later wizard category that holds an enabled or current row; when
    // there is none, the wizard ends.
    for (Category *category = m_currentCategory->next(1, Category::CategoryWizard); category && !target;
         category = category->next(1, Category::CategoryWizard)) {
        if (firstWith(category->firstInput, WizInput::WizardEnabled)
            || firstWith(category->firstInput, WizInput::WizardCurrent))
            target = category;
    }
    if (!target) {
        onWizardHideFinished();
        return;
    }
    // From the target on, the first category with an enabled row gets its first such row as the
    // step.
    for (Category *category = target; category; category = category->next(1, Category::CategoryWizard)) {
        if (WizInput *input = firstWith(category->firstInput, WizInput::WizardEnabled)) {
            selectWizardStep(category, input);
            return;
        }
    }
}

void CategoryView::ReceiveWizardState(WizInput *input, WizInput *)
{
    // Only a row that takes part in the wizard, with a category current, refreshes the arrows; the
    // second argument is unused.
    if (input && (input->state & (WizInput::WizardEnabled | WizInput::WizardDisabled)) && m_currentCategory)
        updateWizardNavigation();
}

void CategoryView::selectWizardStep(Category *category, WizInput *input)
{
    // The old step loses its mark before the new one is set, so a single row stays current.
    if (currentStep)
        clearBit(currentStep, WizInput::WizardCurrent);
    currentStep = input;
    setBit(input, WizInput::WizardCurrent);
    // The selection moves with the step, from the old category to the new one.
    if (m_currentCategory)
        clearBit(m_currentCategory, Category::CategorySelected);
    m_currentCategory = category;
    setBit(category, Category::CategorySelected);
    stackedWidget->setCurrentWidget(category->page());
    // Now that its page is shown the step's editor can keep the focus.
    input->refreshState();
    // Values loaded while another category was current were never judged
    // for this one: its save must not let them through.
    receiveAcceptableStateChange();
    category->page()->ensureWidgetVisible(input, stepMarginPx, stepMarginPx);
}

void CategoryView::setWizardButtonEnabled(bool enabled)
{
    // A widget is enabled directly; any other object gets the value through its enabled property,
    // which QObject::setProperty adds as a dynamic property when the object has none.
    if (!wizardButton)
        return;
    if (auto *widget = qobject_cast<QWidget *>(wizardButton))
        widget->setEnabled(enabled);
    else
        wizardButton->setProperty("enabled", enabled);
}
