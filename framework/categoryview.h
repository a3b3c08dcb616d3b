#pragma once

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "framework_export.h"
#include "iview.h"
#include "ui_categoryview.h"

class Category;
class KeyPressFilter;
class WizInput;

// The framework's page: a column of category tiles, one scrolling page per
// category, a description panel and an optional status bar. Owners add rows
// by category name and address them by key. The view can also run the
// installation wizard over its rows, led by the arrows and the keyboard.
class FRAMEWORK_EXPORT CategoryView : public IView, public Ui_wCategoryView
{
    Q_OBJECT
public:
    CategoryView(QWidget *parent, QString name, bool showStatusBar);
    ~CategoryView() override;

    void addCategory(Category *category);
    void addInput(QString category, WizInput *input, QString masterKey, QVariant conditionValue,
                  int conditionOperator, uchar masterMode);
    void addWidget(QString category, QWidget *widget);

    Category *findCategory(QString name) const;
    WizInput *findInput(QString key) const;
    Category *currentCategory() const { return m_currentCategory; }
    bool isActive() const { return active; }
    bool isWizardActive() const { return wizardActive; }
    bool hasWizardSteps() const;

    void setInputValue(QString key, QVariant value);
    void setInputValues(QString key, QVariantList values);
    void setInputTexts(QString key, QString text, QString description, QString wizardText);
    void setInputExtendedTexts(QString key, QString text, QString description, QString wizardText,
                               QVariant extras);
    void setCategoryText(QString category, QString text);
    void setStatusText(QString text);
    void clearAllInputs();
    void retranslate();

    // Wizard navigation.
    void updateWizardNavigation();
    void goToWizardCategory(bool forward);
    WizInput *currentWizardStep() const { return currentStep; }

    // The device plug-in walks the chain from here.
    Category *firstCategory = nullptr;

    // IView's operations; slots through IView's meta-object.
    void setActive(bool active, bool selectFirst) override;
    void setWizardButton(QObject *button) override;

public slots:
    void onlblWizLeftclicked();
    void onlblWizRightclicked();
    void doUpWizardStep();
    void doDownWizardStep();
    void doSelect(QString name);
    void onWizardShow();
    void onWizardHide();
    void onWizardHideFinished();
    void onWizardHideExited();
    void receiveDescription(QString text);
    void receiveDescriptionWizard(QString text);
    void receiveAcceptableStateChange();
    void ReceiveWizardState(WizInput *input, WizInput *master);
    void doCategorySave();
    void doCategoryCancel();
    void saveValue(WizInput *input, QVariant value);

signals:
    void loadCategory(Category *category);
    void saveCategory(Category *category);
    void leaveCategory(Category *category);
    void saveInputValue(WizInput *input, QVariant value);
    void enterCategoryView();
    void leaveCategoryView();
    void onWizardShowRaised();
    void signal_InvalidRevision();

private slots:
    void doWizardShow();
    void slot_InvalidRevision();

private:
    Category *categoryFor(const QString &name);
    void setInputEnabledState(WizInput *input, bool enabled, bool wizard);
    void selectWizardStep(Category *category, WizInput *input);
    void setWizardButtonEnabled(bool enabled);
    void leaveWizardState(WizInput *input);

    bool wizardActive = false;
    QPixmap exitImage;
    QObject *wizardButton = nullptr;
    std::unique_ptr<KeyPressFilter> keyFilter;
    QList<Category *> categories;
    QMap<QString, WizInput *> pendingMasters;
    Category *m_currentCategory = nullptr;
    QList<WizInput *> inputs;
    bool active = false;
    WizInput *currentStep = nullptr;
    Category *lastCategory = nullptr;
    // Rows that a master kept disabled when the wizard started; one that its
    // master lets go during the wizard comes back enabled.
    QSet<WizInput *> blockedAtWizardStart;

    Q_DISABLE_COPY(CategoryView)
};
