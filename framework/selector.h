#pragma once

#include <memory>

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "framework_export.h"

class ClickableLabel;
class QVBoxLayout;

// A clickable tile: an image above a caption inside a framed area. A click on
// the image or the caption emits the tile's name; the frame around them does
// not count. Base of the plug-in entry tile and the category tile.
class FRAMEWORK_EXPORT Selector : public QWidget
{
    Q_OBJECT
public:
    Selector(QWidget *parent, QString name, QString image, QString image2, QString image3);
    ~Selector() override;

    void setText(QString text);

signals:
    void clicked(QString name);

public slots:
    void clickCollector();

protected:
    // Shows an image that exists, unscaled; an absent one changes nothing.
    void showImage(const QPixmap *image);
    // The second and third images, read from their files when first asked
    // for: most tiles are never pressed or hovered before they are needed.
    const QPixmap *secondImage();
    const QPixmap *thirdImage();

    QString name;
    std::unique_ptr<QPixmap> image1;
    std::unique_ptr<QPixmap> image2;
    std::unique_ptr<QPixmap> image3;
    QWidget *frame = nullptr;
    QVBoxLayout *topLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    ClickableLabel *clblImage = nullptr;
    ClickableLabel *clblText = nullptr;

private:
    QString image2Path;
    QString image3Path;

    Q_DISABLE_COPY(Selector)
};
