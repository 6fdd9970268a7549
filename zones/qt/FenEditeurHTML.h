#pragma once
// The HTML text editor window: the local site's editor page in a web view, or, when the site
// cannot be reached, the text read-only. Embedded, it is the preview inside an HTML-text zone's
// control; as a modal dialog it edits a zone's text with the palette and the save button. The
// page's questions (alert, confirm, prompt, leaving) are the program's own (plat::TPageWeb).
#include <memory>
#include <string>

#include <QPointer>

#include "platform/qt/DialogueBase.h"
#include "zones/EditeurHTML.h"
#include "zones/qt/EditeurHTMLIntegre.h"

class QPlainTextEdit;
class QWebEngineView;
class TZoneTypeTexteHTML;

class TFenEditeurHTML : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Embedded: a borderless child of `proprietaire` at that rectangle. Otherwise a sizeable
    // window of that size (at least 560 wide) centred on the owner's window.
    TFenEditeurHTML(QWidget* proprietaire, TParamEditeurHTML param, bool integre, int hauteur, int largeur, int haut,
                    int gauche);
    ~TFenEditeurHTML() override;

    // Keeps the text and hands it to the site, then shows the editor page, or the raw text when
    // the site cannot be reached. Embedded, the hand-over waits for the event loop, so that the
    // texts set while a QRB loads make one request.
    void ChargeTexte(const std::string& texte);
    // The text: the one the site saved (with the save button), else the one given; the site's
    // copy is then deleted. A text never handed over makes no request.
    std::string RecupereTexte();

    const TEchangesEditeurHTML& DonneEchanges() const { return echanges_; }
    bool EnTexteBrut() const;
    // The page address last shown; empty when none.
    std::string DonneUrlAffichee() const { return url_; }

    QPointer<QWebEngineView> Navigateur;   // made on the first page shown

private:
    void Transmet();
    // The editor page, or the raw text once failed.
    void Affiche();
    void AffichePage();

    TEchangesEditeurHTML echanges_;
    bool integre_;
    bool enAttente_ = false;       // a text waits for its hand-over
    std::string texteEnAttente_;
    bool transmis_ = false;        // a text was handed to the site
    std::string url_;

    // The controls, each named after its field.
    QPlainTextEdit* MemoHTMLBrut = nullptr;
};

// The editors of the HTML-text controls over the local site's editor pages (installed by main
// in place of the raw-text default).
class TFabriqueEditeurHTMLSite : public TFabriqueEditeurHTML {
public:
    std::unique_ptr<TEditeurHTMLIntegre> CreeEditeur(QWidget* proprietaire, int gauche, int haut, int largeur,
                                                     int hauteur, const std::string& texte) override;
};

// The modal editing of a zone's text (the "Paramétrage" button): a 500 x 500 editor with the
// palette, the save button and, in a print layout, the field list; the text it gives back
// replaces the zone's when it differs (the document is then marked modified). True when the
// zone's text changed.
bool EditeTexteHTML(TZoneTypeTexteHTML& zone, QWidget* proprietaire);
