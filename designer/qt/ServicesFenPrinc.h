#pragma once
// What the designer uses of the main window: the page's scroll box, the hidden tree view that
// takes the focus for the mouse wheel, the named panels, buttons and menu items that the dossier
// manager shows and hides, the source memo, the wait window, the processing-step editors and the
// formula and style lists. An installed service (plat::Service<TServicesFenPrinc>()) that the
// main window implements while it exists; by default there is no page and no control.
#include <Qt>
#include <string>

#include "designer/ServicesGestionnaire.h"
#include "designer/qt/ClavierConcepteur.h"

class QObject;
class QScrollArea;
class QsciScintilla;
class QWidget;
class TtplBlocQRB;

class TServicesFenPrinc {
public:
    virtual ~TServicesFenPrinc() = default;
    // The page of the structure view.
    virtual QScrollArea* DonneContainer() const { return nullptr; }
    // Made the active control so that the wheel scrolls the page.
    virtual QWidget* DonnePourMouseWheel() const { return nullptr; }
    // A named control: a widget, or a menu item (QAction); null when the window has none.
    virtual QObject* DonneControle(ControleFenPrinc /*controle*/) const { return nullptr; }
    // The source view.
    virtual QsciScintilla* DonneMemoSource() const { return nullptr; }
    // Closes the source memo's find and find-replace dialogs when open.
    virtual void FermeRechercheSource() {}
    // The form whose client width new design windows take.
    virtual QWidget* DonneFormeParente() const { return nullptr; }
    // Wait window (8-bit title; -1: until hidden).
    virtual void AfficheAttente(const std::string& /*titre*/, int /*duree*/) {}
    virtual void MasqueAttente() {}
    // When a QRB is open: the save-changes prompt, then the QRB read again from its file (the
    // style sheets reloaded when asked); then the file tree refilled.
    virtual void RechargeQRB(bool /*rechargeStyles*/) {}
    // The ordered formula and style lists of the block (a context, a report block or a screen),
    // modal, owned by `proprietaire`; nothing by default.
    virtual void OuvreListeFormulesStyles(QWidget* /*proprietaire*/, TtplBlocQRB* /*bloc*/) {}
    // The processing-step editor of that kind; null when the program has none.
    virtual TEditeurTraitement* DonneEditeur(GenreEditeurTraitement /*genre*/) { return nullptr; }
    // The main window's key handler (it hides the start-up tip first); by default the design
    // surface's alone. True when the key acted.
    virtual bool TraiteToucheFenPrinc(int touche, Qt::KeyboardModifiers modificateurs)
    {
        return TransmetToucheConcepteur(touche, modificateurs);
    }
};
