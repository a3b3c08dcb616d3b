#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "categoryselector.h"
#include "framework_export.h"
#include "iiterator.h"

class ICommand;
class IIoDevice;
class QSpacerItem;
class QVBoxLayout;
class WizInput;
class WizInputButtonbox;

// Revision of the connected device; 0 while no device is known. Only the
// device plug-in writes it; the request builders test each row against it.
FRAMEWORK_EXPORT extern quint16 deviceRevision;

// One named group of input rows: a scrolling page of the category view and a
// tile in its category column. Owns its rows and turns them into the read and
// write requests of a category load or save.
class FRAMEWORK_EXPORT Category : public QWidget, public IIterator<Category>
{
    Q_OBJECT
public:
    enum CategoryState : uchar {
        CategoryEnabled = 0x01,
        CategoryWizard = 0x04,
        CategoryBeforeWizard = 0x08,
        CategorySelected = 0x10,
    };
    Q_ENUM(CategoryState)

    Category(QWidget *parent, QString name);
    ~Category() override;

    QScrollArea *page() const { return scrollArea; }
    CategorySelector *selector() const { return tile; }
    bool hasButtonBox() const { return m_buttonBox != nullptr; }
    WizInputButtonbox *buttonBox() const { return m_buttonBox; }

    void insertWidget(QWidget *widget);
    void addInput(WizInput *input);
    void clearInputs();
    bool hasCyclicInputs() const;

    void requestLoad(bool onlyCyclic, IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand);
    void requestLoadAll(IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand);
    bool requestSave(IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand);
    // As requestSave, but a run whose group writable refuses is not sent:
    // its group goes to skipped. The groups sent go to sent, in order. True
    // when anything was sent.
    bool requestSave(IIoDevice *device, ICommand *resultCommand, ICommand *queueEmptyCommand,
                     const std::function<bool(const QString &group)> &writable, QStringList *skipped,
                     QStringList *sent);

    const QString name;
    WizInput *firstInput = nullptr;
    WizInput *lastInput = nullptr;

public slots:
    virtual void setText(QString text);
    void refreshState() override;

signals:
    void signal_InvalidRevision();

private:
    QVBoxLayout *verticalLayout = nullptr;
    // Lives in the view's category column once the view takes it, so it is
    // guarded rather than a member object: it must be deleted exactly once.
    QPointer<CategorySelector> tile;
    QPointer<QScrollArea> scrollArea;
    QWidget *scrollAreaWidgetContents = nullptr;
    QSpacerItem *spacer = nullptr;
    WizInputButtonbox *m_buttonBox = nullptr;

    Q_DISABLE_COPY(Category)
};
