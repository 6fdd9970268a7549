// Every command that may change a QRB, run as the user runs it on a scratch dossier, its dialogs
// answered: each tool button of the design palettes, each command of the menus of the design
// windows (and the Delete key, a window's edge), the object inspector's edits. A command that
// changed the text the QRB would be saved as leaves it marked modified, one that changed nothing
// leaves it unmarked.
// Then a tab book just added is not dropped without a question: « Retour traitement appelant »,
// opening another file and « Quitter » ask first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWidgetAction>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "designer/Alignement.h"
#include "designer/MenusFenetre.h"
#include "designer/TextesProprietes.h"
#include "designer/qt/FenAlignement.h"
#include "designer/qt/ServicesCreationZonesQt.h"
#include "inspector/qt/InspecteurObjets.h"
#include "platform/Fichiers.h"
#include "support/AttenteGui.h"
#include "support/EnfantNomme.h"
#include "tests/inspector/qt/SaisieInspecteur.h"
#include "tests/shell/qt/FenPrincDossier.h"
#include "tests/shell/qt/ProgrammeEchantillon.h"
#include "tests/shell/qt/VeilleModale.h"
#include "zones/AdvControle.h"
#include "zones/Textes.h"

namespace {

namespace fs = std::filesystem;

// A standard form whose main form holds two labels of different sizes and a container, a fixed
// form without height of its own, and one task.
const std::string Essai =
    "[tpl_general]\r\n"
    "    TypePanneau=1\r\n"
    "[/tpl_general]\r\n"
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=2\r\n"
    "        NomCle=FICHE\r\n"
    "        LargeurFenetre=600\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_config]\r\n"
    "            NomCle=PRINCIPAL\r\n"
    "        [/tpl_config]\r\n"
    "        [tpl_template]\r\n"
    "            [tpl_formulaire:Hauteur=300]\r\n"
    "                [Type=OBJET_LIBELLE_HTML,Id=TITRE,Left=10,Top=10,Width=100,Height=20,Texte|FR=Titre]\r\n"
    "                [Type=OBJET_LIBELLE_HTML,Id=NOTE,Left=10,Top=60,Width=150,Height=30,Texte|FR=Note]\r\n"
    "                [Type=OBJET_CADRE_HTML,Id=CADRE,Left=250,Top=10,Width=200,Height=150]\r\n"
    "            [/tpl_formulaire]\r\n"
    "        [/tpl_template]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n"
    "[tpl_traitement]\r\n"
    "    [tpl_config]\r\n"
    "        TypeTraitement=5\r\n"
    "        NomCle=ACCUEIL\r\n"
    "    [/tpl_config]\r\n"
    "    [tpl_contexte]\r\n"
    "        [tpl_formulaire:Hauteur=100]\r\n"
    "        [/tpl_formulaire]\r\n"
    "    [/tpl_contexte]\r\n"
    "[/tpl_traitement]\r\n"
    "[tpl_classeur_liens]\r\n"
    "    [tpl_lien]\r\n"
    "        NomCle=VOIR\r\n"
    "        TraitementCible=autre.qrb\r\n"
    "    [/tpl_lien]\r\n"
    "[/tpl_classeur_liens]\r\n";

// A free place of the main form's window: the palette pops up there.
const QPoint Libre(20, 220);

// The zone-creation choices the entry point installs, in place before the fixture's dossier
// manager takes them.
struct CreationInstallee {
    TServicesCreationZonesQt creation;
    plat::ServiceInstalle<TServicesCreationZones> installee{&creation};
};

// How a row's dialogs are answered: true when the dialog was handled.
using Reponse = std::function<bool(QWidget*)>;

void Clique(QWidget* d, const char* bouton)
{
    if (auto* b = vttest::Enfant<QPushButton>(d, bouton))
        b->click();
}

// In the object inspector, `valeur` typed into the row captioned `libelle`, then OK; without a
// value, Cancel.
Reponse Inspecteur(std::string_view libelle = {}, const char* valeur = nullptr)
{
    return [libelle, valeur](QWidget* w) {
        auto* f = qobject_cast<TInspecteurObjets*>(w);
        if (f && valeur)
            vttest::SaisitEtValide(f, libelle, valeur);
        else if (f)
            Clique(f, "btnAnnuler");
        return f != nullptr;
    };
}

// In the dialog of that class, the choice `index` of the radio group `groupe`, then OK.
Reponse Choix(const char* classe, const char* groupe, int index)
{
    return [classe, groupe, index](QWidget* w) {
        if (!w->inherits(classe))
            return false;
        vttest::Enfant<TGroupeRadioCadre>(w, groupe)->FixeIndex(index);
        Clique(w, "BtnOk");
        return true;
    };
}

// Moves the second row of the list `liste` up one and presses OK.
Reponse RemonteSecond(const char* liste, const char* ok)
{
    return [liste, ok](QWidget* w) {
        auto* l = w->findChild<QTreeWidget*>(QString::fromLatin1(liste));
        if (!l || l->topLevelItemCount() < 2)
            return false;
        l->setCurrentItem(l->topLevelItem(1));
        Clique(w, "btn_critere_recule_un");
        Clique(w, ok);
        return true;
    };
}

// One command as the user runs it: the key of the command it stands for (a palette button's
// name without the digit of its copy, or "menu" and an item's tag), what it does, the dialogs it
// opens and their answers, the answers to Yes/No questions, and whether it changes the QRB.
struct Cas {
    std::string cle;
    std::function<void()> lance;
    std::vector<std::string> dialogues;
    Reponse repond;
    std::deque<bool> oui;
    bool modifie;
};

std::string CleMenu(int tag)
{
    return "menu " + std::to_string(tag);
}

class MarqueModification : protected CreationInstallee,
                           public vttest::FenPrincDossier,
                           protected vttest::ServicesConcepteurInstalles {
protected:
    void SetUp() override
    {
        FenPrincDossier::SetUp();
        if (HasFatalFailure())
            return;
        vttest::WriteBytes(config / "essai.qrb", Essai);
        fs::create_directories(config / "rdv");
        vttest::WriteBytes(config / "rdv" / "planning.qrb", "TypeTraitement=7\r\n");
        fen->RemplitArbreFichiers(fen->Controleur().RepDossier());
        fen->show();
    }

    // Opens essai.qrb in the form view, unmarked.
    void OuvreEssai()
    {
        G().ModeSource = false;
        Ouvre("essai.qrb");
        QApplication::processEvents();
        ASSERT_FALSE(G().EstModifie());
    }
    // The text the open QRB would be saved as.
    static std::string Texte()
    {
        std::string t;
        if (StructureQRBCourante) {
            EXPECT_TRUE(StructureQRBCourante->DonneContenuFichier(t));
        }
        return t;
    }
    // The design window of the standard form's main form; of the fixed form.
    static TFenetreIntegreeQt* Fenetre(size_t formulaire = 0)
    {
        std::vector<TFormulaireQRB*> formulaires;
        if (StructureQRBCourante)
            StructureQRBCourante->RecenseFormulaires(formulaires);
        return formulaire < formulaires.size() ? dynamic_cast<TFenetreIntegreeQt*>(formulaires[formulaire]->Fenetre)
                                               : nullptr;
    }
    // A point inside the zone's box, near its top left corner.
    static QPoint Dans(const std::string& id)
    {
        for (const TTableauZoneType* z : Fenetre()->DonneStructure()->DonneListeZones())
            if (z && z->Id == id && z->Controle)
                return {z->Controle->DonneGauche() + 5, z->Controle->DonneHaut() + 5};
        ADD_FAILURE() << "no zone " << id;
        return Libre;
    }
    static void Souris(QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons tenus, QPoint p,
                       Qt::KeyboardModifiers touches = Qt::NoModifier, QWidget* w = Fenetre())
    {
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), bouton, tenus, touches);
        QApplication::sendEvent(w, &e);
    }
    // The zones selected as the user does: a click on the first, Shift and a click on the others.
    static void SelectionneZones(const std::vector<std::string>& ids)
    {
        for (size_t i = 0; i < ids.size(); ++i) {
            const Qt::KeyboardModifiers touches = i == 0 ? Qt::NoModifier : Qt::ShiftModifier;
            Souris(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Dans(ids[i]), touches);
            Souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Dans(ids[i]), touches);
        }
    }
    // A right click on the last zone of `ids` (on free space without any), then the item of that
    // tag chosen in the menu that shows.
    static void Menu(int tag, const std::vector<std::string>& ids)
    {
        SelectionneZones(ids);
        const QPoint p = ids.empty() ? Libre : Dans(ids.back());
        Souris(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, p);
        Souris(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, p);
        QContextMenuEvent clic(QContextMenuEvent::Mouse, p, Fenetre()->mapToGlobal(p));
        QApplication::sendEvent(Fenetre(), &clic);
        QMenu* menu = nullptr;
        for (QMenu* m : Fenetre()->findChildren<QMenu*>())
            if (m->isVisible())
                menu = m;
        ASSERT_NE(menu, nullptr) << "the menu of the right click";
        QAction* choisie = nullptr;
        for (QAction* a : menu->actions())
            if (!qobject_cast<QWidgetAction*>(a) && !a->isSeparator() && a->data().toInt() == tag)
                choisie = a;
        ASSERT_NE(choisie, nullptr) << "item " << tag;
        choisie->trigger();
        menu->close();
    }
    // The tool buttons of the design palettes and the commands of every design window's menus.
    std::set<std::string> Commandes() const
    {
        std::set<std::string> cles;
        for (const char* palette : {"PaletteModeFiche", "PaletteTrtsNonVisuels"})
            for (const QToolButton* b : vttest::Controle(*fen, palette)->findChildren<QToolButton*>()) {
                std::string nom = b->objectName().toStdString();
                while (!nom.empty() && nom.back() >= '0' && nom.back() <= '9')
                    nom.pop_back();
                cles.insert(nom);
            }
        for (const int tag : TagsMenus())
            cles.insert(CleMenu(tag));
        return cles;
    }
    static std::set<int> TagsMenus()
    {
        std::set<int> tags;
        std::vector<TFormulaireQRB*> formulaires;
        StructureQRBCourante->RecenseFormulaires(formulaires);
        for (const TFormulaireQRB* f : formulaires) {
            if (!f->Fenetre)
                continue;
            f->Fenetre->DonneMenuPopup();   // builds the menus
            for (auto surface : {TFenetreIntegree::MenuSurface::Palette, TFenetreIntegree::MenuSurface::Zone,
                                 TFenetreIntegree::MenuSurface::Zones})
                for (const auto& e : f->Fenetre->DonneMenu(surface)->Entrees)
                    if (e->AvecClic())
                        tags.insert(e->Tag);
        }
        return tags;
    }
    // Runs the command with its dialogs answered and waits until they are gone.
    void Lance(const Cas& c, std::vector<std::string>& ouvertes)
    {
        vttest::VeilleModale veille(c.repond);
        c.lance();
        // A posted command (the zone's properties) opens its dialog from the event loop.
        QApplication::processEvents();
        EXPECT_TRUE(vttest::Attends([] {
            QApplication::processEvents();
            return !QApplication::activeModalWidget();
        })) << "the dialogs of " << c.cle << " closed";
        ouvertes = veille.ouvertes;
        EXPECT_TRUE(veille.restees.empty());
    }
};

TEST_F(MarqueModification, EveryCommandThatChangesTheQrbMarksItModified)
{
    auto outil = [this](const char* nom) { return [this, nom] { vttest::Outil(*fen, nom)->click(); }; };
    auto menu = [](int tag, std::vector<std::string> zones) { return [tag, zones] { Menu(tag, zones); }; };
    namespace cz = commande_zone;
    namespace tp = textes::proprietes;
    std::vector<Cas> cas = {
        {"spbProprietesGenerales", outil("spbProprietesGenerales"), {"TInspecteurObjets"},
         Inspecteur(tp::NomGeneral, "Essai"), {}, true},
        {"spbProprietesGenerales", outil("spbProprietesGenerales"), {"TInspecteurObjets"}, Inspecteur(), {}, false},
        {"spbAjoutTraitement", outil("spbAjoutTraitement"), {"TFenChoixTypeTraitement"},
         [](QWidget* w) {
             if (!w->inherits("TFenChoixTypeTraitement"))
                 return false;
             vttest::Enfant<QRadioButton>(w, "rbInclusionQRB")->click();
             vttest::Enfant<QComboBox>(w, "cboFichiersQRB")->setCurrentIndex(0);
             Clique(w, "btnOk");
             return true;
         },
         {}, true},
        {"spbAjoutTraitement", outil("spbAjoutTraitement"), {"TFenChoixTypeTraitement"}, {}, {}, false},
        {"spbAjoutClasseurOnglets", outil("spbAjoutClasseurOnglets"), {}, {}, {}, true},
        {"spbDelimiteurCreation", outil("spbDelimiteurCreation"), {}, {}, {}, true},
        {"spbConteneurFlottant", outil("spbConteneurFlottant"), {}, {}, {}, true},
        {"spbListeLiens", outil("spbListeLiens"), {"TFenListeTotaleLiens"},
         [](QWidget* w) {
             auto* liste = w->findChild<QTreeWidget*>(QStringLiteral("lstLiensPossibles"));
             if (!liste || liste->topLevelItemCount() != 1)
                 return false;
             liste->setCurrentItem(liste->topLevelItem(0));
             Clique(w, "btnSupprimerZone");
             Clique(w, "btnOK");
             return true;
         },
         {true}, true},
        {"spbListeLiens", outil("spbListeLiens"), {"TFenListeTotaleLiens"}, {}, {}, false},
        {"spbOrdreBlocs", outil("spbOrdreBlocs"), {"TFenOrdreBlocsQRB"}, RemonteSecond("lstListeObjetsQRB", "btnOK"),
         {}, true},
        {"spbOrdreBlocs", outil("spbOrdreBlocs"), {"TFenOrdreBlocsQRB"}, {}, {}, false},
        // The file is kept: nothing else.
        {"btnSupprimerQRB", outil("btnSupprimerQRB2"), {}, {}, {false}, false},
        // No caller: a message.
        {"spbRetourTrtAppelant", outil("spbRetourTrtAppelant"), {}, {}, {}, false},
        // No local site: nothing.
        {"sbpApercuNavigateur", outil("sbpApercuNavigateur"), {}, {}, {}, false},
        {"spbVoirSource", outil("spbVoirSource"), {}, {}, {}, false},

        {CleMenu(cz::OrdreCreation), menu(cz::OrdreCreation, {}), {"TFenOrdreCreationObjet"},
         RemonteSecond("LstObjets", "btnOk"), {}, true},
        {CleMenu(cz::OrdreCreation), menu(cz::OrdreCreation, {}), {"TFenOrdreCreationObjet"}, {}, {}, false},
        {CleMenu(cz::Supprimer), menu(cz::Supprimer, {"NOTE"}), {}, {}, {true}, true},
        {CleMenu(cz::Supprimer), menu(cz::Supprimer, {"TITRE", "NOTE"}), {}, {}, {true}, true},
        {CleMenu(cz::Supprimer), menu(cz::Supprimer, {"NOTE"}), {}, {}, {false}, false},
        {CleMenu(cz::Alignement), menu(cz::Alignement, {"TITRE", "NOTE"}), {"TDlgAlignement"},
         Choix("TDlgAlignement", "rgHorizontal", alignement::Droite), {}, true},
        {CleMenu(cz::Alignement), menu(cz::Alignement, {"TITRE", "NOTE"}), {"TDlgAlignement"}, {}, {}, false},
        {CleMenu(cz::Retaillage), menu(cz::Retaillage, {"TITRE", "NOTE"}), {"TDlgRetaillage"},
         Choix("TDlgRetaillage", "rgLargeur", retaillage::PlusGrand), {}, true},
        {CleMenu(cz::Retaillage), menu(cz::Retaillage, {"TITRE", "NOTE"}), {"TDlgRetaillage"}, {}, {}, false},
        {CleMenu(cz::Proprietes), menu(cz::Proprietes, {"TITRE"}), {"TInspecteurObjets"},
         Inspecteur(textes::zones::Gauche, "30 pixels"), {}, true},
        {CleMenu(cz::Proprietes), menu(cz::Proprietes, {"TITRE"}), {"TInspecteurObjets"}, Inspecteur(), {}, false},
        {CleMenu(cz::Duplication), menu(cz::Duplication, {"TITRE"}), {}, {}, {}, true},
        {CleMenu(cz::Duplication), menu(cz::Duplication, {"TITRE", "NOTE"}), {}, {}, {}, true},
        {CleMenu(cz::AvantPlan), menu(cz::AvantPlan, {"TITRE"}), {}, {}, {}, true},
        {CleMenu(cz::ArrierePlan), menu(cz::ArrierePlan, {"CADRE"}), {}, {}, {}, true},
        {CleMenu(cz::Deplacer), menu(cz::Deplacer, {"TITRE"}), {"TFenDeplacerZone"},
         [](QWidget* w) {
             auto* liste = w->findChild<QListWidget*>(QStringLiteral("lstFormulairesDestination"));
             if (!liste || liste->count() != 1)
                 return false;
             liste->setCurrentRow(0);
             Clique(w, "btnOK");
             return true;
         },
         {}, true},
        {CleMenu(cz::Deplacer), menu(cz::Deplacer, {"TITRE", "NOTE"}), {"TFenDeplacerZone"}, {}, {}, false},
        {CleMenu(cz::ModeSmartphone), menu(cz::ModeSmartphone, {"TITRE"}), {}, {}, {}, true},

        // The Delete key deletes the selection as the menu does.
        {"Suppr",
         [this] {
             SelectionneZones({"NOTE"});
             QWidget* focus = QApplication::focusWidget();
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
             QApplication::sendEvent(focus && focus->window() == fen.get() ? focus : fen.get(), &e);
         },
         {}, {}, {true}, true},
        // The bottom edge of the fixed form pressed and let go: its height is written.
        {"bord",
         [] {
             QWidget* w = Fenetre(1);
             const QPoint bord(20, w->height() - 1);
             Souris(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, bord, Qt::NoModifier, w);
             Souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, bord, Qt::NoModifier, w);
         },
         {}, {}, {}, true},
        // The form's properties, by a double click on free space.
        {"double clic",
         [] {
             Souris(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Libre);
             Souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Libre);
             Souris(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, Libre);
             Souris(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Libre);
         },
         {"TInspecteurObjets"}, Inspecteur(tp::HauteurBloc, "250 pixels"), {}, true},
    };
    OuvreEssai();
    // The palette's tools choose what the next click creates: they change nothing.
    for (const int tag : TagsMenus())
        if (const std::uint16_t type = TypeZoneOutil(tag))
            cas.push_back({CleMenu(tag), [tag, type] {
                               Menu(tag, {});
                               QApplication::processEvents();
                               EXPECT_EQ(Fenetre()->DonneTypeZoneACreer(), type);
                           },
                           {}, {}, {}, false});

    // Every registered command has its row.
    std::set<std::string> cles;
    for (const Cas& c : cas)
        cles.insert(c.cle);
    for (const std::string& cle : Commandes())
        EXPECT_TRUE(cles.count(cle)) << "no row for " << cle;

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle + (c.modifie ? ", changing" : ", changing nothing"));
        G().MarqueModifie(false);
        OuvreEssai();
        const std::string avant = Texte();
        messages.reponses = c.oui;
        std::vector<std::string> ouvertes;
        Lance(c, ouvertes);
        EXPECT_EQ(ouvertes, c.dialogues);
        EXPECT_EQ(G().EstModifie(), c.modifie);
        if (fen->Controleur().FicheOuverte()) {
            EXPECT_EQ(Texte() != avant, c.modifie);
        }
    }
}

// A second « Ajout délimiteur création » is refused with a message and changes nothing.
TEST_F(MarqueModification, ASecondCreationDelimiterIsRefusedAndLeavesTheQrbUnmarked)
{
    OuvreEssai();
    vttest::Outil(*fen, "spbDelimiteurCreation")->click();
    ASSERT_TRUE(G().EstModifie());
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    ASSERT_FALSE(G().EstModifie());
    const std::string avant = Texte();
    vttest::Outil(*fen, "spbDelimiteurCreation")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].texte, "<D\xE9limiteur cr\xE9" "ation> d\xE9j\xE0 existant");
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(Texte(), avant);
}

// A tab book added from the palette, then each way out of the QRB: the save prompt comes first,
// and Cancel keeps the QRB open with its change; No drops it and goes on.
TEST_F(MarqueModification, ATabBookJustAddedIsNotDroppedWithoutAQuestion)
{
    std::string appele = Essai;
    appele.insert(appele.find("[/tpl_general]"), "    TraitementAppelant1=appelant.qrb;APPEL\r\n");
    vttest::WriteBytes(config / "essai.qrb", appele);
    vttest::WriteBytes(config / "appelant.qrb", "[tpl_general]\r\n[/tpl_general]\r\n[tpl_classeur_liens]\r\n"
                                                "    [tpl_lien]\r\n        NomCle=APPEL\r\n"
                                                "        TraitementCible=essai.qrb\r\n    [/tpl_lien]\r\n"
                                                "[/tpl_classeur_liens]\r\n");
    fen->RemplitArbreFichiers(fen->Controleur().RepDossier());
    struct Sortie {
        const char* nom;
        std::function<void()> lance;
        std::string ouvert;   // the QRB open once the change is dropped
    };
    const Sortie sorties[] = {
        {"Retour traitement appelant", [this] { vttest::Outil(*fen, "spbRetourTrtAppelant")->click(); }, "appelant.qrb"},
        {"Ouvrir",
         [this] {
             ASSERT_TRUE(Selectionne("autre.qrb"));
             vttest::Commande(*fen, "menuOuvrir")->trigger();
         },
         "autre.qrb"},
        {"Quitter", [this] { vttest::Commande(*fen, "menuQuitter")->trigger(); }, ""},
    };
    for (const Sortie& s : sorties) {
        SCOPED_TRACE(s.nom);
        for (const plat::ReponseQuestion reponse : {plat::ReponseQuestion::Annuler, plat::ReponseQuestion::Non}) {
            if (reponse == plat::ReponseQuestion::Non && s.ouvert.empty())
                continue;   // the program would end
            G().MarqueModifie(false);
            OuvreEssai();
            vttest::Outil(*fen, "spbAjoutClasseurOnglets")->click();
            ASSERT_NE(Texte().find("[tpl_classeur_onglets]"), std::string::npos);
            messages.messages.clear();
            messages.reponsesAnnulables = {reponse};
            s.lance();
            QApplication::processEvents();
            ASSERT_EQ(messages.messages.size(), 1u);
            EXPECT_EQ(messages.messages[0].texte, "Enregistrer les modifications");
            if (reponse == plat::ReponseQuestion::Annuler) {
                EXPECT_EQ(plat::CheminNatif(G().CheminQRB), plat::CheminNatif(Chemin("essai.qrb")));
                EXPECT_TRUE(G().EstModifie());
                EXPECT_NE(Texte().find("[tpl_classeur_onglets]"), std::string::npos);
                EXPECT_TRUE(fen->isVisible());
            } else {
                EXPECT_EQ(plat::CheminNatif(G().CheminQRB), plat::CheminNatif(Chemin(s.ouvert)));
                EXPECT_FALSE(G().EstModifie());
            }
        }
    }
    // Nothing was saved.
    EXPECT_EQ(vttest::ReadBytes(config / "essai.qrb"), appele);
}

// « Ajout conteneur flottant » from its button: the pair goes to the end of the document, the
// structure view shows it once redrawn with the view at its end, the QRB is marked modified and
// the save writes it; each click adds one more pair.
TEST_F(MarqueModification, AFloatingContainerAddedFromItsButtonIsShownAndSaved)
{
    OuvreEssai();
    // The text as the document writes it, the pairs going after its last block.
    const std::string avant = Texte();
    const std::string dernier = "[/tpl_classeur_liens]\r\n";
    const size_t fin = avant.find(dernier);
    ASSERT_NE(fin, std::string::npos);
    auto avec = [&](int paires) {
        std::string t = avant.substr(0, fin + dernier.size());
        for (int i = 0; i < paires; ++i)
            t += "[tpl_conteneur_flottant]\r\n[tpl_config]\r\n[/tpl_config]\r\n[/tpl_conteneur_flottant]\r\n";
        return t + avant.substr(fin + dernier.size());
    };
    QScrollBar* barre = vttest::Enfant<QScrollArea>(*fen, "Container")->verticalScrollBar();
    barre->setValue(0);
    vttest::Outil(*fen, "spbConteneurFlottant")->click();
    EXPECT_EQ(barre->value(), barre->maximum());
    EXPECT_EQ(Texte(), avec(1));
    EXPECT_TRUE(G().EstModifie());
    EXPECT_TRUE(messages.messages.empty());
    QApplication::processEvents();
    QStringList titres;
    for (const QLabel* l : vttest::Enfant<QScrollArea>(*fen, "Container")->widget()->findChildren<QLabel*>())
        titres << l->text();
    EXPECT_TRUE(titres.contains(QStringLiteral("Conteneur flottant : DEBUT"))) << titres.join(", ").toStdString();
    EXPECT_TRUE(titres.contains(QStringLiteral("Conteneur flottant : FIN"))) << titres.join(", ").toStdString();
    // Redrawn, the design area is taller than its view: the view is at its new end.
    ASSERT_GT(barre->maximum(), 0) << "a design area taller than its view";
    EXPECT_EQ(barre->value(), barre->maximum());
    // The view growing shorter after that (a scroll bar that comes late, a window made smaller):
    // the view keeps to the end, the end panel whole inside it.
    QScrollArea* zone = vttest::Enfant<QScrollArea>(*fen, "Container");
    zone->setFixedHeight(zone->viewport()->height() - 40);
    QApplication::processEvents();
    EXPECT_EQ(barre->value(), barre->maximum());
    for (const QLabel* l : zone->widget()->findChildren<QLabel*>()) {
        if (l->text() != QStringLiteral("Conteneur flottant : FIN"))
            continue;
        const QRect dansLaVue(l->mapTo(zone->viewport(), QPoint(0, 0)), l->size());
        EXPECT_TRUE(zone->viewport()->rect().contains(dansLaVue))
            << dansLaVue.y() << "+" << dansLaVue.height() << " in " << zone->viewport()->height();
    }
    zone->setMinimumHeight(0);
    zone->setMaximumHeight(QWIDGETSIZE_MAX);
    QApplication::processEvents();

    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_FALSE(G().EstModifie());
    EXPECT_EQ(vttest::ReadBytes(config / "essai.qrb"), avec(1));
    vttest::Outil(*fen, "spbConteneurFlottant")->click();
    vttest::Commande(*fen, "menuEnregistrer")->trigger();
    EXPECT_EQ(vttest::ReadBytes(config / "essai.qrb"), avec(2));
}

} // namespace
