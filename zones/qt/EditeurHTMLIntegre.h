#pragma once
// The HTML editor window that the HTML-text control embeds, as the control uses it, and where
// the control gets it: an installed service (plat::Service<TFabriqueEditeurHTML>()) that the
// program installs over the local site's editor pages (TFabriqueEditeurHTMLSite,
// zones/qt/FenEditeurHTML.h). The default gives a read-only view of the raw text.
#include <memory>
#include <string>

class QWidget;

class TEditeurHTMLIntegre {
public:
    virtual ~TEditeurHTMLIntegre() = default;
    // The editor's widget (a child of the owner given to the factory).
    virtual QWidget* DonneWidget() const = 0;
    // Shows a new text.
    virtual void ChargeTexte(const std::string& texte) = 0;
    // Fetches the edited text back (the real editor also releases what it keeps on the site).
    virtual std::string RecupereTexte() = 0;
};

class TFabriqueEditeurHTML {
public:
    virtual ~TFabriqueEditeurHTML() = default;
    // An editor embedded in `proprietaire` at that rectangle, shown, showing `texte` (8-bit).
    virtual std::unique_ptr<TEditeurHTMLIntegre> CreeEditeur(QWidget* proprietaire, int gauche, int haut, int largeur,
                                                             int hauteur, const std::string& texte);
};
