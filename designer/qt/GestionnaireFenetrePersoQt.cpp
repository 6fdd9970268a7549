/*
 * Gives the dossier manager its view of the main window by forwarding calls to the installed
 * TServicesFenPrinc, which is looked up again on each call rather than kept. That service answers
 * null for a page, control or memo it does not have, so the methods here test for null and then do
 * nothing or return an empty result. Text crosses the boundary as UTF-8 or 8-bit strings and
 * becomes QString on the way in. New design windows are placed on the page that PageStructure
 * supplies, and a full redraw goes through Construit in the structure view.
 */
#include "designer/qt/GestionnaireFenetrePersoQt.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include "designer/qt/FenDoublonsId.h"
#include "designer/qt/FenetreIntegreeQt.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "designer/qt/VisionneurStructQRB.h"
#include "platform/Services.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"
#include "qrb/StructQRB.h"

namespace {

TServicesFenPrinc& FenPrincipale()
{
    return plat::Service<TServicesFenPrinc>();
}

// The widget whose screen resolution counts: the parent form when there is one, else the scroll
// box, which may itself be null.
QWidget* Reference()
{
    if (QWidget* f = FenPrincipale().DonneFormeParente())
        return f;
    return FenPrincipale().DonneContainer();
}

} // namespace

void TServicesGestionnaireQt::MontreControle(ControleFenPrinc controle, bool visible)
{
    // A named control may be a widget or a menu action, two unrelated Qt classes that each have
    // their own setVisible, hence the two casts. A null control fails both casts, so asking for a
    // control the window lacks does nothing.
    QObject* o = FenPrincipale().DonneControle(controle);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(visible);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(visible);
}

void TServicesGestionnaireQt::ActiveControle(ControleFenPrinc controle, bool actif)
{
    QObject* o = FenPrincipale().DonneControle(controle);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(actif);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(actif);
}

void TServicesGestionnaireQt::AfficheTheme(std::string_view theme)
{
    if (auto* l = qobject_cast<QLabel*>(FenPrincipale().DonneControle(ControleFenPrinc::lblThemeVisualise)))
        l->setText(plat::VersQString(theme));
}

void TServicesGestionnaireQt::AfficheAttente(const std::string& titre, int duree)
{
    FenPrincipale().AfficheAttente(titre, duree);
}

void TServicesGestionnaireQt::MasqueAttente()
{
    FenPrincipale().MasqueAttente();
}

void TServicesGestionnaireQt::FermeFenetresAnnexes()
{
    // The global is copied and cleared before close() so that code running during the close
    // already sees no window.
    if (TFenDoublonsId* doublons = FenDoublonsId) {
        // Freed later by the event loop: no report may reach it meanwhile.
        FenDoublonsId = nullptr;
        doublons->close();
    }
    FenPrincipale().FermeRechercheSource();
}

void TServicesGestionnaireQt::RemplitSource(const std::vector<std::string>& lignesUtf8)
{
    QsciScintilla* memo = FenPrincipale().DonneMemoSource();
    if (!memo)
        return;
    QStringList lignes;
    lignes.reserve(static_cast<qsizetype>(lignesUtf8.size()));
    for (const std::string& l : lignesUtf8)
        lignes.push_back(plat::QUtf8(l));
    // Lines are joined without a final line end, so DonneSource gives back the same count: "a",
    // "b" becomes "a\nb" and then two lines again. A list holding one empty line gives an empty
    // text and comes back as an empty list.
    memo->setText(lignes.join(QLatin1Char('\n')));
    // Undo stops at the loaded text.
    memo->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
}

std::vector<std::string> TServicesGestionnaireQt::DonneSource() const
{
    std::vector<std::string> lignes;
    QsciScintilla* memo = FenPrincipale().DonneMemoSource();
    if (!memo)
        return lignes;
    const QString texte = memo->text();
    if (texte.isEmpty())
        return lignes;
    // The two-character line end comes first in the pattern, otherwise "\r\n" would match as two
    // ends and add an empty line. A text ending in a line end yields a last empty line.
    static const QRegularExpression finLigne(QStringLiteral("\r\n|\r|\n"));
    for (const QString& l : texte.split(finLigne))
        lignes.push_back(l.toUtf8().toStdString());
    return lignes;
}

TEditeurTraitement* TServicesGestionnaireQt::DonneEditeur(GenreEditeurTraitement genre)
{
    return FenPrincipale().DonneEditeur(genre);
}

int TServicesGestionnaireQt::DonneLargeurClient() const
{
    if (QWidget* f = FenPrincipale().DonneFormeParente())
        return f->width();
    if (QScrollArea* c = FenPrincipale().DonneContainer())
        return c->viewport()->width();
    return 0;
}

plat::ContextePeripherique TServicesGestionnaireQt::DonneCanevas() const
{
    plat::ContextePeripherique dc;
    if (QWidget* w = Reference()) {
        dc.pixelsParPouceX = w->logicalDpiX();
        dc.pixelsParPouceY = w->logicalDpiY();
    }
    return dc;
}

TFenetreIntegree* TServicesGestionnaireQt::CreeFenetre(int gauche, int haut, int largeur, int hauteur)
{
    QWidget* page = PageStructure();
    if (!page)
        return nullptr;
    // The window's canvas is filled in right after construction, with the resolution of the
    // reference widget and not that of the page.
    auto* fenetre = new TFenetreIntegreeQt(services_, page, gauche, haut, largeur, hauteur, true, false);
    fenetre->Canevas = DonneCanevas();
    return fenetre;
}

void TServicesGestionnaireQt::ConstruitVue(TStructureQRB& document)
{
    // A null element list asks Construit for the full rebuild, which it puts off while a
    // header-bar handler is running.
    Construit(document.Visionneur, 0, nullptr, nullptr, 0);
}

void TServicesGestionnaireQt::DefileOrigine()
{
    if (QScrollArea* c = FenPrincipale().DonneContainer()) {
        c->verticalScrollBar()->setValue(0);
        c->horizontalScrollBar()->setValue(0);
    }
}
