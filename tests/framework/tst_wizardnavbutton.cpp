#include <QtTest>

#include "wizardnavbutton.h"

class TestWizardNavButton : public QObject
{
    Q_OBJECT
private slots:
    void stateImages();
};

// The right arrow as the category view sets it up: images for its two states.
void TestWizardNavButton::stateImages()
{
    WizardNavButton right;
    right.setFixedSize(50, 40);
    right.setImage(WizardNavButton::NavStepDown, QStringLiteral(":/wizDown"));
    right.setImage(WizardNavButton::NavNextCategory, QStringLiteral(":/wizNext"));
    right.setImage(7, QStringLiteral(":/wizUp"));
    auto shown = [&] { return right.pixmap(Qt::ReturnByValue); };
    QCOMPARE(right.state(), int(WizardNavButton::NavNone));
    QVERIFY(shown().isNull());

    right.setState(WizardNavButton::NavNextCategory);
    const QImage next = shown().toImage();
    QCOMPARE(shown().size(), QSize(40, 40)); // scaled to the label, aspect kept

    // A state without an image keeps what is shown but is still the state.
    right.setState(WizardNavButton::NavStepUp);
    QCOMPARE(right.state(), int(WizardNavButton::NavStepUp));
    QCOMPARE(shown().toImage(), next);
    right.setState(7);
    QCOMPARE(right.state(), 7);
    QCOMPARE(shown().toImage(), next);

    right.setState(WizardNavButton::NavStepDown);
    QVERIFY(!shown().isNull());
    QVERIFY(shown().toImage() != next);

    right.setState(WizardNavButton::NavNone);
    QVERIFY(shown().isNull());
}

QTEST_MAIN(TestWizardNavButton)
#include "tst_wizardnavbutton.moc"
