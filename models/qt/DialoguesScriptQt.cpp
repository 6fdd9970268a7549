/*
 * Shows the steps of a model script as modal Qt dialogs and reports how the user left each one. A
 * typical step builds its dialog over the caller's variables, applies the caption, buttons and
 * infos, then goes through Execute, which chooses the first focus, and Resultat, which turns the
 * dialog code into next, previous or cancelled. Steps outside the previous/next sequence return a
 * bool or nothing. Presentation has to be complete before Execute, since that call lasts until the
 * dialog closes.
 */
#include "models/qt/DialoguesScriptQt.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include "base/ListeStrings.h"
#include "database/qt/FAssistantRequete.h"
#include "database/qt/FChoixTables.h"
#include "database/qt/FChoixUneTable.h"
#include "database/qt/FProprietesAide.h"
#include "database/qt/FProprietesCombo.h"
#include "database/qt/OutilsRequetes.h"
#include "inspector/qt/FAssistantID.h"
#include "models/CorpsModele.h"
#include "models/qt/FenAssistantChoixCondition.h"
#include "models/qt/FenAssistantCreationChamps.h"
#include "models/qt/FenAssistantInitCles.h"
#include "models/qt/FenAssocierChampBDD.h"
#include "models/qt/FenCreationBoutonAppelant.h"
#include "models/qt/FenLienAutoTable.h"
#include "models/qt/FenAssistantCreationFichierQRB.h"
#include "models/qt/FenAssistantMessage.h"
#include "models/qt/FenAssistantParamVariable.h"
#include "models/qt/FenAssistantSelectionFichierQRB.h"
#include "models/qt/FenChoixAssistantObjet.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"
#include "zones/TableauZoneType.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view EtapeNonDisponible = "Étape <%s> non disponible dans cette version : elle est passée"_ansi;

// The abandon code means "go back one step" here, not "stop the script". Every code other than
// these two ends as Annule, so a new dialog result would cancel unless it is added here.
ResultatEtape Resultat(int r)
{
    if (r == plat::TDialogueBase::ResultatOk)
        return ResultatEtape::Suivant;
    if (r == plat::TDialogueBase::ResultatAbandon)
        return ResultatEtape::Precedent;
    return ResultatEtape::Annule;
}

// Runs a step with the focus where the step put it (its name box, the answer of a yes/no step),
// else in its first input: the first control of the focus chain that takes the focus from the
// keyboard and is not a push button (a step without one keeps Qt's choice).
int Execute(QDialog& d)
{
    // The dialog is not shown yet, so isVisible would be false for its children; isVisibleTo asks
    // whether the widget will show once the dialog does.
    if (const QWidget* choisi = d.focusWidget(); choisi && choisi->isEnabled() && choisi->isVisibleTo(&d))
        return d.exec();
    // The focus chain is a ring, so coming back to the dialog itself is what ends the search when
    // no control fits.
    for (QWidget* w = d.nextInFocusChain(); w && w != &d; w = w->nextInFocusChain()) {
        // The focus policy is a set of bits: StrongFocus (11) contains TabFocus (1) and passes,
        // ClickFocus (2) does not. The window test skips widgets that belong to another window in
        // the chain.
        if (w->window() != &d || qobject_cast<QPushButton*>(w) || !w->isEnabled() || !w->isVisibleTo(&d) ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        // The tab reason makes a line edit select its content, as if the user had tabbed into it,
        // so typing replaces a preset value.
        w->setFocus(Qt::TabFocusReason);
        break;
    }
    return d.exec();
}

// Caption, "Fin" and "Précédent" of a database chooser in its wizard form; Return presses the
// forward button wherever the focus stands (but on another button).
template <class Dialogue>
void PresenteChoix(Dialogue& d, const TPresentationEtape& p)
{
    // An empty title leaves the caption that the dialog gave itself.
    if (!p.Titre.empty())
        d.setWindowTitle(plat::VersQString(p.Titre));
    // Without Fin the button keeps its own text, whereas PresenteProprietes writes "Suivant" in
    // that case. The button pointers are tested because a chooser may lack them.
    if (d.btnSuivant && p.Fin)
        d.btnSuivant->setText(QStringLiteral("Fin"));
    if (d.btnSuivant)
        d.btnSuivant->setDefault(true);
    if (d.btnPrecedent)
        d.btnPrecedent->setVisible(!p.SansPrecedent);
    // Passes the address of the caller's Infos, which stays valid while the step runs because p
    // outlives the dialog.
    d.AfficheInfos(&p.Infos);
}

// Caption and "Fin" or "Suivant" of a properties dialog run as a script step (no "Précédent").
void PresenteProprietes(QDialog& d, QPushButton* ok, const TPresentationEtape& p)
{
    if (!p.Titre.empty())
        d.setWindowTitle(plat::VersQString(p.Titre));
    if (ok)
        ok->setText(p.Fin ? QStringLiteral("Fin") : QStringLiteral("Suivant"));
}

} // namespace

ResultatEtape TDialoguesScriptQt::EtapeAbsente(const TPresentationEtape& p, std::string_view etape)
{
    TFenAssistantMessage d(Proprietaire(), AvecValeur(EtapeNonDisponible, etape));
    d.Presente(p);
    // Given after Presente, so this notice is the last text handed to the info area and not the
    // infos of the step.
    d.AfficheInfos(AvecValeur(EtapeNonDisponible, etape));
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::NouveauFichierQRB(const std::string& repBase, std::string& chemin)
{
    // This step receives no TPresentationEtape, so the caption and buttons are the dialog's own.
    TFenAssistantCreationFichierQRB d(Proprietaire(), repBase, "*.qrb", chemin);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::ChoixUneTable(const TPresentationEtape& p, std::string& table,
                                                const TListeStrings* offertes, bool& nouvelle, TListeStrings& creees)
{
    TFenChoixUneTable d(Proprietaire(), &table, offertes, true, &nouvelle, &creees);
    // A given list limits the choice to its tables, so creating a new one is switched off; a null
    // list leaves that possible, with nouvelle and creees to report it.
    if (offertes)
        d.SansNouvelleTable();
    PresenteChoix(d, p);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::ChoixTables(const TPresentationEtape& p, std::string& tables, std::string& jointure,
                                              bool genereJointure)
{
    TFenChoixTables d(Proprietaire(), &tables, &jointure, true);
    // Asked for before the dialog runs, and only when the script wants a join built for the chosen
    // tables.
    if (genereJointure)
        d.GenereJointure();
    PresenteChoix(d, p);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::ParamVariable(const TPresentationEtape& p, std::string& valeur, std::string& image,
                                                const std::string& idValide, const std::string& typeImage)
{
    TFenAssistantParamVariable d(Proprietaire(), valeur, &p.Infos, &idValide, &typeImage, image);
    d.Presente(p);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::Message(const TPresentationEtape& p, const std::string& texte)
{
    TFenAssistantMessage d(Proprietaire(), texte);
    d.Presente(p);
    d.AfficheInfos(texte);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::ChoixCondition(const TPresentationEtape& p, std::string& reponse,
                                                 const std::string* bouton1, const std::string* bouton2)
{
    TFenAssistantChoixCondition d(Proprietaire(), reponse);
    d.Presente(p);
    // Both label pointers go through as they are, null included, so the dialog has to deal with an
    // answer that has no label.
    d.LibellesReponses(bouton1, bouton2);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::SelectionFichierQRB(const TPresentationEtape& p, std::string& fichier,
                                                      std::string& table)
{
    TFenAssistantSelectionFichierQRB d(Proprietaire(), fichier, &p.Infos, table);
    d.Presente(p);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::CreationChamps(const TPresentationEtape& p, TEtapeCreationChamps& e)
{
    TFenAssistantCreationChamps d(Proprietaire(), e, p.Infos, mesureur_);
    d.Presente(p);
    // Positions the step does not give start at 0.
    const auto position = [](int v) { return v < 0 ? 0.0 : static_cast<double>(v); };
    // Filled in before Execute so that the dialog runs with them. A step giving -1 and 40 starts
    // at 0.0 and 40.0.
    d.PosChampsX = position(e.PosChampsX);
    d.PosChampsY = position(e.PosChampsY);
    d.PosLibellesX = position(e.PosLibellesX);
    d.PosLibellesY = position(e.PosLibellesY);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::AssocieChamps(const TPresentationEtape& p, const std::vector<std::string>& intitules,
                                                std::vector<std::string>& valeurs, const std::string& tables)
{
    TFenAssocierChampBDD d(Proprietaire(), valeurs, intitules, tables, p.Infos);
    d.Presente(p);
    // Follows Presente, which has to set up the step before empty infos can be hidden.
    d.MasqueInfosVides();
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::CreeAide(const TPresentationEtape& p, TtplBlocQRB* ecran, const std::string* tables,
                                           const std::string* jointure, std::string& nom)
{
    // A new help block of the screen block; the step may preset its tables and join.
    TFenProprietesAide d(Proprietaire(), ecran, nullptr, &nom);
    // The join counts only together with tables: tables without a join get an empty one, and a
    // join without tables is ignored.
    if (tables)
        d.FixeTables(*tables, jointure ? *jointure : std::string());
    PresenteProprietes(d, d.BoutonOK(), p);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::CreeCombo(const TPresentationEtape& p, TtplBlocQRB* ecran, const std::string* table,
                                            std::string& nom)
{
    // A new combo block of the screen block; the step may choose its table.
    TFenProprietesCombo d(Proprietaire(), ecran, nullptr, &nom);
    // A null table leaves the choice entirely to the user.
    if (table)
        d.ChoisitTable(*table);
    PresenteProprietes(d, d.BoutonOK(), p);
    return Resultat(Execute(d));
}

ResultatEtape TDialoguesScriptQt::CreeLien(const TPresentationEtape& p, TtplBlocQRB* ecran, std::string& tache)
{
    // The task list comes from a function supplied from outside. Without one the step shows a
    // notice instead, and tache keeps its value because it is cleared further down.
    if (!listeTaches_)
        return EtapeAbsente(p, "CREE_LIEN");
    // An empty task text, no kind preselected.
    tache.clear();
    // The unique_ptr owns the dialog and deletes it on return. The result is dereferenced at once,
    // so the function must not return null.
    std::unique_ptr<QDialog> d = listeTaches_(Proprietaire(), ecran, &tache);
    // Just a QDialog is known here, so the button is looked up by its object name. If no btnOK
    // exists the pointer is null and PresenteProprietes leaves the buttons alone.
    PresenteProprietes(*d, d->findChild<QPushButton*>(QStringLiteral("btnOK")), p);
    return Resultat(Execute(*d));
}

ResultatEtape TDialoguesScriptQt::ChoixIdentifiant(const TPresentationEtape& p, TtplBlocQRB* ecran,
                                                   TTableauZoneType* zone, int typeIdentifiant, bool pasMultiLignes,
                                                   std::string& id)
{
    // The zone-identifier wizard for the new zone, with its private virtual field (outside
    // multi-line forms).
    std::string requete, typeVirtuel;
    // The wizard works on copies of the zone's private virtual field, so leaving it without OK
    // does not alter the zone. A null zone starts with empty copies and type code 0.
    TListeStrings valeurs;
    if (zone) {
        requete = zone->RequeteVirtuellePrivee;
        typeVirtuel = zone->TypeRequeteVirtuellePrivee;
        if (zone->ValeurVirtuellePrivee)
            valeurs.Copie(*zone->ValeurVirtuellePrivee);
    }
    // Cleared before the wizard runs, so an identifier from an earlier call is lost even if the
    // user cancels.
    id.clear();
    TFenAssistantID d(Proprietaire(), ecran, &id, zone ? zone->CodeType : 0, false, false, pasMultiLignes, &requete,
                      &typeVirtuel, &valeurs, typeIdentifiant, dialoguesID_);
    if (!p.Titre.empty())
        d.setWindowTitle(plat::VersQString(p.Titre));
    d.EtapeDeScript(p.Fin);
    // Does not use Resultat: any code but OK counts as cancelled, so this step never reports
    // Precedent.
    if (Execute(d) != plat::TDialogueBase::ResultatOk)
        return ResultatEtape::Annule;
    // The copies go back after OK, and only for a form that is not multi-line; otherwise the zone
    // keeps its former private field.
    if (zone && pasMultiLignes) {
        zone->RequeteVirtuellePrivee = requete;
        zone->TypeRequeteVirtuellePrivee = typeVirtuel;
        // The zone may not have a value list yet, and Copie needs a target, so one is created
        // first.
        if (!zone->ValeurVirtuellePrivee)
            zone->ValeurVirtuellePrivee = std::make_unique<TListeStrings>();
        zone->ValeurVirtuellePrivee->Copie(valeurs);
    }
    return ResultatEtape::Suivant;
}

void TDialoguesScriptQt::CreationBoutonAppelant(const std::string& nomQRB, const std::string& code,
                                                const std::string& infos, const std::string& titre)
{
    TFenCreationBoutonAppelant d(Proprietaire(), nomQRB, code, infos, trouveOuCreeLien_);
    if (!titre.empty())
        d.setWindowTitle(plat::VersQString(titre));
    // The dialog code is dropped because the method reports nothing; the script goes on the same
    // way however the window is closed.
    Execute(d);
}

bool TDialoguesScriptQt::Requete(TtplBlocQRB* traitement, const std::string& tables, const std::string& titre,
                                 const std::string& infos)
{
    // The query wizard as a model step, over the step's own query block.
    std::string reponse;
    // The answer text is local and dropped on return. What the caller gets is the bool and
    // whatever the wizard does to traitement.
    TFenAssistantRequete d(Proprietaire(), &reponse, traitement, tables, nullptr, true, true, false);
    if (!titre.empty())
        d.setWindowTitle(plat::VersQString(titre));
    if (!infos.empty())
        d.FixeInfos(infos);
    // The qualified name picks the database tools' own Execute and not the local one, so the focus
    // rule above is not applied to this dialog.
    return outils_bdd::Execute(d, FenAssistantRequete);
}

void TDialoguesScriptQt::Notice(const std::string& texte, const std::string& titre)
{
    TFenAssistantMessage d(Proprietaire(), texte);
    if (!titre.empty())
        d.setWindowTitle(plat::VersQString(titre));
    // Switches the message dialog to its notice form before it opens. No answer is returned, so it
    // suits information that the script does not depend on.
    d.FormeNotice();
    Execute(d);
}

bool TDialoguesScriptQt::InitCles(bool memeFichier, const TListeTabStrings& zones, TListeStrings& resultat,
                                  const TListeStrings& cles, const std::string& titre, const std::string& infos)
{
    TFenAssistantInitCles d(Proprietaire(), memeFichier, zones, resultat, cles);
    if (!titre.empty())
        d.setWindowTitle(plat::VersQString(titre));
    // Passed on even when empty, unlike in Requete, which skips the call for an empty text.
    d.AfficheInfos(infos);
    // A plain yes or no: going back and cancelling both come out as false, so the caller cannot
    // tell them apart.
    return Execute(d) == plat::TDialogueBase::ResultatOk;
}

void TDialoguesScriptQt::LienAutoTable(const std::string& table, const std::string& formulaire, bool aCreer,
                                       std::string& resultat, const TListeStrings& candidats)
{
    // The outcome travels through resultat, which the dialog receives by name; the dialog code
    // itself is not looked at.
    TFenLienAutoTable d(Proprietaire(), table, formulaire, aCreer, resultat, candidats);
    Execute(d);
}

ResultatEtape TDialoguesScriptQt::ChoixAssistantObjet(std::string& nom, const std::vector<std::string>& noms)
{
    // The dialog is given nom for the choice and noms for the candidates. The caller should use
    // nom only after Suivant, since the other results mean that nothing was confirmed.
    TFenChoixAssistantObjet d(Proprietaire(), nom, noms);
    return Resultat(Execute(d));
}
