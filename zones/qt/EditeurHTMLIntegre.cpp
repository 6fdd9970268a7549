/*
 * Stands in the HTML editor's place with a plain, read-only view that shows markup as characters
 * instead of rendering it. The factory returns it through the TEditeurHTMLIntegre interface,
 * already placed and shown.
 */
#include "zones/qt/EditeurHTMLIntegre.h"

#include <QPlainTextEdit>
#include <QPointer>

#include "platform/qt/QtPlatform.h"
#include "zones/qt/OutilsControlesQt.h"

namespace {

// The raw text, read-only.
class TVueTexteBrut : public TEditeurHTMLIntegre {
public:
    TVueTexteBrut(QWidget* proprietaire, const std::string& texte) : texte_(texte)
    {
        vue_ = new QPlainTextEdit(proprietaire);
        vue_->setReadOnly(true);
        vue_->setFrameShape(QFrame::NoFrame);
        vue_->setPlainText(plat::VersQString(texte));
        RendInerte(vue_);
    }
    ~TVueTexteBrut() override { delete vue_.data(); }
    // Null once the owner has destroyed the view, so callers must test it.
    QWidget* DonneWidget() const override { return vue_; }
    void ChargeTexte(const std::string& texte) override
    {
        texte_ = texte;
        if (vue_)
            vue_->setPlainText(plat::VersQString(texte));
    }
    // Answers from the stored string, not the widget, so the text comes back exactly as loaded,
    // even after the view is gone.
    std::string RecupereTexte() override { return texte_; }

private:
    std::string texte_;
    QPointer<QPlainTextEdit> vue_;   // may go first with its owner
};

} // namespace

std::unique_ptr<TEditeurHTMLIntegre> TFabriqueEditeurHTML::CreeEditeur(QWidget* proprietaire, int gauche, int haut,
                                                                       int largeur, int hauteur,
                                                                       const std::string& texte)
{
    auto e = std::make_unique<TVueTexteBrut>(proprietaire, texte);
    e->DonneWidget()->setGeometry(gauche, haut, largeur, hauteur);
    e->DonneWidget()->show();
    return e;
}
