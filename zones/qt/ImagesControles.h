#pragma once
// The small pictures that design controls copy: the smartphone marker, the drop-down arrow of a
// combo box and the corner marker of a database-field zone. An installed service
// (plat::Service<TImagesControles>()); the defaults are drawn here.
#include <QPixmap>

class TImagesControles {
public:
    virtual ~TImagesControles() = default;
    virtual QPixmap ImageMobileOk() const;
    virtual QPixmap ImageDerouleCombo() const;
    virtual QPixmap ImageRepere() const;
};
