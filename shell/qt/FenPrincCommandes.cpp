// The main window's menu, main tool bar and palettes, its key preview and the design area's
// wheel and click.
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <string_view>
#include <utility>

#include "designer/AppelsTraitements.h"
#include "designer/ClasseursOnglets.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/ProprietesPage.h"
#include "designer/TextesGestionnaire.h"
#include "designer/qt/AjoutTraitementQt.h"
#include "designer/qt/ClavierConcepteur.h"
#include "designer/qt/FenOrdreBlocs.h"
#include "formula/qt/FOrdonnerFormules.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "shell/AideProgramme.h"
#include "shell/TextesCommandes.h"
#include "shell/qt/FenChoixTrtAppelant.h"
#include "shell/qt/FenMessageInfo.h"
#include "shell/qt/FenPrinc.h"
#include "tasks/qt/FenListeTotaleLiens.h"

namespace tx = textes::shell;

namespace {

QAction* Element(QMenu* menu, const char* nom, std::string_view libelle)
{
    QAction* a = menu->addAction(plat::VersQString(libelle));
    a->setObjectName(QLatin1String(nom));
    return a;
}

QMenu* SousMenu(QMenu* menu, const char* nom, std::string_view libelle, QAction*& action)
{
    QMenu* sous = menu->addMenu(plat::VersQString(libelle));
    sous->setObjectName(QLatin1String(nom));
    action = sous->menuAction();
    action->setObjectName(QLatin1String(nom));
    return sous;
}

// Picture of a tool button, by its name without the trailing digit of a palette's copy.
QStyle::StandardPixmap ImageOutil(std::string_view nom)
{
    while (!nom.empty() && nom.back() >= '0' && nom.back() <= '9')
        nom.remove_suffix(1);
    static const std::pair<std::string_view, QStyle::StandardPixmap> images[] = {
        {"btnNouveauQRB", QStyle::SP_FileIcon},
        {"btnOuvrirQRB", QStyle::SP_DialogOpenButton},
        {"btnEnregistreQRB", QStyle::SP_DialogSaveButton},
        {"btnEnregistrerSous", QStyle::SP_DriveFDIcon},
        {"btnProprietesQRB", QStyle::SP_FileDialogDetailedView},
        {"btnParametreSitesWeb", QStyle::SP_DriveNetIcon},
        {"btnTablesChampsBDD", QStyle::SP_FileDialogListView},
        {"btnParametresEmail", QStyle::SP_MessageBoxInformation},
        {"btnParametresLangues", QStyle::SP_DialogHelpButton},
        {"btnThemeDossier", QStyle::SP_DesktopIcon},
        {"btnParametresGeneraux", QStyle::SP_ComputerIcon},
        {"btnPublicationSitesDistants", QStyle::SP_ArrowUp},
        {"btnRefreshQRB", QStyle::SP_BrowserReload},
        {"btnEditeurExterne", QStyle::SP_FileLinkIcon},
        {"spbProprietesGenerales", QStyle::SP_FileDialogInfoView},
        {"spbAjoutTraitement", QStyle::SP_FileDialogNewFolder},
        {"spbAjoutClasseurOnglets", QStyle::SP_TitleBarShadeButton},
        {"spbDelimiteurCreation", QStyle::SP_ToolBarVerticalExtensionButton},
        {"spbListeLiens", QStyle::SP_FileDialogListView},
        {"spbOrdreBlocs", QStyle::SP_ArrowDown},
        {"btnSupprimerQRB", QStyle::SP_TrashIcon},
        {"spbRetourTrtAppelant", QStyle::SP_ArrowBack},
        {"sbpApercuNavigateur", QStyle::SP_DesktopIcon},
        {"spbVoirSource", QStyle::SP_FileDialogContentsView},
        {"spbCherche", QStyle::SP_FileDialogContentsView},
        {"spbChercheRemplace", QStyle::SP_BrowserReload},
        {"spbVoirFiche", QStyle::SP_FileDialogDetailedView},
    };
    for (const auto& [n, image] : images)
        if (n == nom)
            return image;
    return QStyle::SP_CustomBase;
}

QToolButton* Outil(QWidget* barre, QToolButton*& bouton, const char* nom, std::string_view bulle)
{
    if (!bouton) {
        bouton = new QToolButton(barre);
        bouton->setObjectName(QLatin1String(nom));
        bouton->setAutoRaise(true);
    }
    bouton->setToolTip(plat::VersQString(bulle));
    bouton->setText(plat::VersQString(bulle));
    // The hint stays the button's text (for accessibility) but only the picture is shown.
    const QStyle::StandardPixmap image = ImageOutil(nom);
    if (image != QStyle::SP_CustomBase) {
        bouton->setIcon(bouton->style()->standardIcon(image));
        bouton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return bouton;
}

// Wheel and click of the design area's viewport.
class FiltreContainer : public QObject {
public:
    explicit FiltreContainer(TFenPrinc* fen) : QObject(fen), fen_(fen) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel) {
            const QPoint pas = static_cast<QWheelEvent*>(e)->angleDelta();
            if (pas.y() < 0)
                fen_->ContainerMouseWheelDown();
            else if (pas.y() > 0)
                fen_->ContainerMouseWheelUp();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease)
            fen_->ContainerClick();
        return QObject::eventFilter(objet, e);
    }

private:
    TFenPrinc* fen_;
};

} // namespace

void TFenPrinc::ConstruitMenus()
{
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->clear();

    QMenu* fichier = MainMenu->addMenu(plat::VersQString(tx::MenuFichier));
    QMenu* nouveau = SousMenu(fichier, "menuNouveau", tx::MenuNouveau, menuNouveau);
    NouveauTraitement = Element(nouveau, "NouveauTraitement", tx::MenuNouveauTraitement);
    IntegrationComposant = Element(nouveau, "IntegrationComposant", tx::MenuIntegrationComposant);
    NouveauDossier = Element(nouveau, "NouveauDossier", tx::MenuNouveauDossier);
    menuOuvrir = Element(fichier, "menuOuvrir", tx::MenuOuvrir);
    menuEnregistrer = Element(fichier, "menuEnregistrer", tx::MenuEnregistrer);
    Enregistrersous = Element(fichier, "Enregistrersous", tx::MenuEnregistrerSous);
    fichier->addSeparator();
    menuProprietes = Element(fichier, "menuProprietes", tx::MenuPreferences);
    fichier->addSeparator();
    menuQuitter = Element(fichier, "menuQuitter", tx::MenuQuitter);

    QMenu* dossier = MainMenu->addMenu(plat::VersQString(tx::MenuDossier));
    ParametreSitesWeb = Element(dossier, "ParametreSitesWeb", tx::MenuParametreSitesWeb);
    dossier->addSeparator();
    ConfigurationTables = Element(dossier, "ConfigurationTables", tx::MenuConfigurationTables);
    dossier->addSeparator();
    email = Element(dossier, "email", tx::MenuEmail);
    Langues = Element(dossier, "Langues", tx::MenuLangues);
    ThemesVisuels = Element(dossier, "ThemesVisuels", tx::MenuThemeDossier);
    QMenu* pages = SousMenu(dossier, "Pagesaffichesauchargement1", tx::MenuPagesChargement, Pagesaffichesauchargement1);
    MenuDetectionMaterielConnecte = Element(pages, "MenuDetectionMaterielConnecte", tx::MenuDetectionMateriel);
    PanneauLOGIN = Element(pages, "PanneauLOGIN", tx::MenuPanneauLogin);
    pages->addSeparator();
    QMenu* automatique = SousMenu(pages, "MenuDetectionAutomatiquePagesInit",
                                  textes::gestionnaire::MenuDetectionAutomatiquePagesInit, MenuDetectionAutomatiquePagesInit);
    PageInitialeCentral = Element(automatique, "PageInitialeCentral", tx::MenuPageInitialeCentral);
    PageInitialeHaut = Element(automatique, "PageInitialeHaut", tx::MenuPageInitialeHaut);
    PageInitialeGauche = Element(automatique, "PageInitialeGauche", tx::MenuPageInitialeGauche);
    PageInitialeDroite = Element(automatique, "PageInitialeDroite", tx::MenuPageInitialeDroite);
    MenuSelectionPageInit = Element(pages, "MenuSelectionPageInit", textes::gestionnaire::MenuSelectionPageInit);
    MenuDetectionAutomatiquePagesInit->setVisible(false);
    menuCTI = Element(dossier, "", tx::MenuCTI);
    menuExchange = Element(dossier, "", tx::MenuExchange);
    ParametresGeneraux = Element(dossier, "ParametresGeneraux", tx::MenuParametresGeneraux);

    QMenu* publication = MainMenu->addMenu(plat::VersQString(tx::MenuPublication));
    PublicationSites = Element(publication, "PublicationSites", tx::MenuPublicationSites);

    QMenu* aide = MainMenu->addMenu(plat::VersQString(tx::MenuAide));
    menuAide = Element(aide, "menuAide", tx::MenuAide);
    Aproposde = Element(aide, "Aproposde", tx::MenuAProposDe);

    const std::pair<QAction*, void (TFenPrinc::*)()> commandes[] = {
        {IntegrationComposant, &TFenPrinc::IntegrationComposantClick},
        {NouveauDossier, &TFenPrinc::NouveauDossierClick},
        {NouveauTraitement, &TFenPrinc::NouveauQRB},
        {menuOuvrir, &TFenPrinc::OuvreFichierSelectionne},
        {menuEnregistrer, &TFenPrinc::menuEnregistrerClick},
        {Enregistrersous, &TFenPrinc::EnregistrersousClick},
        {menuProprietes, &TFenPrinc::menuProprietesClick},
        {menuQuitter, &TFenPrinc::menuQuitterClick},
        {ParametreSitesWeb, &TFenPrinc::ParametreSitesWebClick},
        {ConfigurationTables, &TFenPrinc::ConfigurationTablesClick},
        {email, &TFenPrinc::emailClick},
        {Langues, &TFenPrinc::LanguesClick},
        {ThemesVisuels, &TFenPrinc::menuThemeDossierClick},
        {MenuDetectionMaterielConnecte, &TFenPrinc::MenuDetectionMaterielConnecteClick},
        {PanneauLOGIN, &TFenPrinc::PanneauLOGINClick},
        {PageInitialeHaut, &TFenPrinc::PageInitialeHautClick},
        {MenuSelectionPageInit, &TFenPrinc::MenuSelectionPageInitClick},
        {menuCTI, &TFenPrinc::menuCTIClick},
        {menuExchange, &TFenPrinc::menuExchangeClick},
        {ParametresGeneraux, &TFenPrinc::ParametresGenerauxClick},
        {PublicationSites, &TFenPrinc::PublicationSitesClick},
        {menuAide, &TFenPrinc::menuAideClick},
        {Aproposde, &TFenPrinc::AproposdeClick},
    };
    for (const auto& [action, commande] : commandes)
        connect(action, &QAction::triggered, this, commande);
}

void TFenPrinc::ConstruitPalettePrincipale(QWidget* panneauHaut)
{
    PalettePrincipale = new QWidget(panneauHaut);
    PalettePrincipale->setObjectName(QStringLiteral("PalettePrincipale"));
    auto* disposition = new QHBoxLayout(PalettePrincipale);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(2);
    QWidget* b = PalettePrincipale;
    const std::pair<QToolButton*, void (TFenPrinc::*)()> outils[] = {
        {Outil(b, btnNouveauQRB, "btnNouveauQRB", tx::BulleNouveau), nullptr},
        {Outil(b, btnOuvrirQRB, "btnOuvrirQRB", tx::BulleOuvrir), nullptr},
        {Outil(b, btnEnregistreQRB, "btnEnregistreQRB", tx::BulleEnregistrer), nullptr},
        {Outil(b, btnEnregistrerSous, "btnEnregistrerSous", tx::BulleEnregistrerSous), nullptr},
        {Outil(b, btnProprietesQRB, "btnProprietesQRB", tx::BulleProprietes), nullptr},
        {Outil(b, btnParametreSitesWeb, "btnParametreSitesWeb", tx::BulleSitesWeb), &TFenPrinc::ParametreSitesWebClick},
        {Outil(b, btnTablesChampsBDD, "btnTablesChampsBDD", tx::BulleTablesChamps), &TFenPrinc::ConfigurationTablesClick},
        {Outil(b, btnParametresEmail, "btnParametresEmail", tx::BulleEmail), &TFenPrinc::emailClick},
        {Outil(b, btnParametresLangues, "btnParametresLangues", tx::BulleLangues), &TFenPrinc::LanguesClick},
        {Outil(b, btnThemeDossier, "btnThemeDossier", tx::BulleThemeDossier), &TFenPrinc::menuThemeDossierClick},
        {Outil(b, btnParametresGeneraux, "btnParametresGeneraux", tx::BulleParametresGeneraux),
         &TFenPrinc::ParametresGenerauxClick},
        {Outil(b, btnPublicationSitesDistants, "btnPublicationSitesDistants", tx::BullePublication),
         &TFenPrinc::PublicationSitesClick},
        {Outil(b, btnRefreshQRB, "btnRefreshQRB", tx::BulleRafraichir), &TFenPrinc::btnRefreshQRBClick},
        {Outil(b, btnEditeurExterne, "btnEditeurExterne", tx::BulleEditeurExterne), &TFenPrinc::btnEditeurExterneClick},
    };
    for (const auto& [bouton, commande] : outils) {
        disposition->addWidget(bouton);   // the save button is moved here from where it was made
        if (commande)
            connect(bouton, &QToolButton::clicked, this, commande);
    }
    // The buttons that act as a menu item run that item.
    const std::pair<QToolButton*, QAction*> commeMenu[] = {
        {btnNouveauQRB, NouveauTraitement}, {btnOuvrirQRB, menuOuvrir}, {btnEnregistrerSous, Enregistrersous},
        {btnProprietesQRB, menuProprietes},
    };
    for (const auto& [bouton, action] : commeMenu)
        if (action)
            connect(bouton, &QToolButton::clicked, action, &QAction::trigger);
    if (auto* boite = qobject_cast<QBoxLayout*>(panneauHaut->layout()))
        boite->insertWidget(0, PalettePrincipale);
    else if (!panneauHaut->layout())
        (new QHBoxLayout(panneauHaut))->addWidget(PalettePrincipale);
    else
        panneauHaut->layout()->addWidget(PalettePrincipale);
}

void TFenPrinc::ConstruitPalettes()
{
    // Form view of a screen: the buttons in their order, each separator after its button.
    QWidget* p = PaletteModeFiche;
    QWidget* fiche[] = {
        Outil(p, spbProprietesGenerales, "spbProprietesGenerales", tx::BulleProprietesGenerales),
        Outil(p, spbAjoutTraitement, "spbAjoutTraitement", tx::BulleAjoutTraitement), sepAjoutTraitement,
        Outil(p, spbAjoutClasseurOnglets, "spbAjoutClasseurOnglets", tx::BulleAjoutClasseurOnglets),
        sepAjoutClasseurOnglets,
        Outil(p, spbDelimiteurCreation, "spbDelimiteurCreation", tx::BulleDelimiteurCreation), sepDelimiteurCreation,
        Outil(p, spbListeLiens, "spbListeLiens", tx::BulleListeLiens), sepListeLiens,
        Outil(p, spbOrdreBlocs, "spbOrdreBlocs", tx::BulleOrdreBlocs), sepOrdreBlocs,
        Outil(p, btnSupprimerQRB2, "btnSupprimerQRB2", tx::BulleSupprimer),
        Outil(p, spbRetourTrtAppelant, "spbRetourTrtAppelant", tx::BulleRetourTrtAppelant),
        Outil(p, sbpApercuNavigateur, "sbpApercuNavigateur", tx::BulleApercuNavigateur), sepApercuNavigateur,
        Outil(p, spbVoirSource, "spbVoirSource", tx::BulleVoirSource),
    };
    p = PaletteTrtsNonVisuels;
    QWidget* nonVisuels[] = {
        Outil(p, spbProprietesGenerales2, "spbProprietesGenerales2", tx::BulleProprietesGenerales),
        Outil(p, btnSupprimerQRB3, "btnSupprimerQRB3", tx::BulleSupprimer),
        Outil(p, spbRetourTrtAppelant2, "spbRetourTrtAppelant2", tx::BulleRetourTrtAppelant),
        Outil(p, sbpApercuNavigateur2, "sbpApercuNavigateur2", tx::BulleApercuNavigateur), sbpSepApercuNavigateur2,
        Outil(p, spbVoirSource2, "spbVoirSource2", tx::BulleVoirSource),
    };
    p = PaletteModeSource;
    QWidget* source[] = {
        Outil(p, spbCherche, "spbCherche", tx::BulleCherche),
        Outil(p, spbChercheRemplace, "spbChercheRemplace", tx::BulleChercheRemplace),
        Outil(p, spbVoirFiche, "spbVoirFiche", tx::BulleVoirFiche),
    };
    auto range = [](QWidget* palette, auto& elements) {
        auto* disposition = qobject_cast<QBoxLayout*>(palette->layout());
        for (QWidget* w : elements) {
            if (!w)
                continue;
            disposition->removeWidget(w);
            disposition->addWidget(w);
        }
    };
    range(PaletteModeFiche, fiche);
    range(PaletteTrtsNonVisuels, nonVisuels);
    range(PaletteModeSource, source);

    const std::pair<QToolButton*, void (TFenPrinc::*)()> commandes[] = {
        {spbProprietesGenerales, &TFenPrinc::spbProprietesGeneralesClick},
        {spbProprietesGenerales2, &TFenPrinc::spbProprietesGeneralesClick},
        {spbAjoutTraitement, &TFenPrinc::spbAjoutTraitementClick},
        {spbAjoutClasseurOnglets, &TFenPrinc::spbAjoutClasseurOngletsClick},
        {spbDelimiteurCreation, &TFenPrinc::spbDelimiteurCreationClick},
        {spbListeLiens, &TFenPrinc::spbListeLiensClick},
        {spbOrdreBlocs, &TFenPrinc::spbOrdreBlocsClick},
        {spbRetourTrtAppelant, &TFenPrinc::spbRetourTrtAppelantClick},
        {spbRetourTrtAppelant2, &TFenPrinc::spbRetourTrtAppelantClick},
        {sbpApercuNavigateur, &TFenPrinc::sbpApercuNavigateurClick},
        {sbpApercuNavigateur2, &TFenPrinc::sbpApercuNavigateurClick},
        {btnSupprimerQRB2, &TFenPrinc::spbSupprimerClick},
        {btnSupprimerQRB3, &TFenPrinc::spbSupprimerClick},
        {spbVoirSource, &TFenPrinc::spbVoirSourceClick},
        {spbVoirSource2, &TFenPrinc::spbVoirSourceClick},
        {spbVoirFiche, &TFenPrinc::spbVoirFicheClick},
        {spbCherche, &TFenPrinc::spbChercheClick},
        {spbChercheRemplace, &TFenPrinc::spbChercheRemplaceClick},
    };
    for (const auto& [bouton, commande] : commandes)
        connect(bouton, &QToolButton::clicked, this, commande);

    Container->viewport()->installEventFilter(new FiltreContainer(this));
}

bool TFenPrinc::FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs)
{
    if (FenMessageInfo)
        FenMessageInfo->Masque();
    return TransmetToucheConcepteur(touche, modificateurs);
}

void TFenPrinc::ContainerMouseWheelDown()
{
    QScrollBar* barre = Container->verticalScrollBar();
    barre->setValue(barre->value() + 50);
}

void TFenPrinc::ContainerMouseWheelUp()
{
    QScrollBar* barre = Container->verticalScrollBar();
    barre->setValue(std::max(0, barre->value() - 50));
}

void TFenPrinc::ContainerClick()
{
    QScrollBar* barre = Container->verticalScrollBar();
    const int position = barre->value();
    PourMouseWheel->setFocus();
    barre->setValue(position);
}

void TFenPrinc::spbProprietesGeneralesClick()
{
    EditeProprietesGenerales();
}

void TFenPrinc::spbAjoutTraitementClick()
{
    if (!Gestionnaire || !StructureQRBCourante)
        return;
    AjouteTraitement(StructureQRBCourante->Visionneur, this, nullptr, nullptr);
    Container->verticalScrollBar()->setValue(FinContainer);
}

void TFenPrinc::spbAjoutClasseurOngletsClick()
{
    if (!Gestionnaire || !StructureQRBCourante)
        return;
    AjouteClasseurOnglets(nullptr);
    PosteMessage(MSG_REAFFICHAGE);
    Container->verticalScrollBar()->setValue(FinContainer);
}

void TFenPrinc::spbDelimiteurCreationClick()
{
    if (!Gestionnaire || !StructureQRBCourante)
        return;
    AjouteDelimiteurCreation();
    PosteMessage(MSG_REAFFICHAGE);
    Container->verticalScrollBar()->setValue(FinContainer);
}

void TFenPrinc::spbListeLiensClick()
{
    if (!Gestionnaire || !StructureQRBCourante)
        return;
    TFenListeTotaleLiens fen(this);
    fen.exec();
}

void TFenPrinc::spbOrdreBlocsClick()
{
    if (!Gestionnaire || !StructureQRBCourante)
        return;
    TFenOrdreBlocsQRB fen(this, 65535, nullptr);
    if (!fen.EstValide() || fen.exec() != TFenOrdreBlocsQRB::ResultatOk)
        return;
    Gestionnaire->MarqueModifie(true);
    PosteMessage(MSG_REAFFICHAGE);
}

void TFenPrinc::spbRetourTrtAppelantClick()
{
    if (StructureQRBCourante)
        RetourneTraitementAppelant();
}

bool TFenPrinc::ChoisitAppelant(const std::vector<std::string>& entrees, std::string& choix)
{
    TFenChoixTrtAppelant fen(this, entrees, choix);
    return fen.exec() == TFenChoixTrtAppelant::ResultatOk;
}

void TFenPrinc::OuvreListeFormulesStyles(QWidget* proprietaire, TtplBlocQRB* bloc)
{
    TFenOrdonnerFormules fen(proprietaire, bloc);
    fen.exec();
}

void TFenPrinc::menuAideClick()
{
    OuvreAide(LecteurPdf);
}
