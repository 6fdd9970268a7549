/*
 * Builds the main window's menus, main tool bar and palettes, and connects their actions and
 * buttons to TFenPrinc methods. Control goes one way: a click reaches the window directly, through
 * a menu action, or through ExecuteCommandeDocument for commands that report a change. The
 * builders share the member pointers, so their order matters. ConstruitMenus comes before
 * ConstruitPalettePrincipale, which borrows four of its actions. ConstruitBoutonsCommutes comes
 * before ConstruitPalettes, which completes and reorders the buttons it finds. InscritControles
 * comes last, because it copies the pointers as they stand at that moment.
 */
#include "shell/qt/ActionsFenPrinc.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <string_view>
#include <utility>

#include "designer/TextesGestionnaire.h"
#include "platform/qt/QtPlatform.h"
#include "shell/TextesCommandes.h"
#include "shell/qt/FenPrinc.h"

namespace tx = textes::shell;

namespace {

// Appends an item to the menu, which becomes its Qt parent and so deletes it. Nothing is connected
// here; ConstruitMenus does that for its items in one table at the end.
QAction* Element(QMenu* menu, const char* nom, std::string_view libelle)
{
    QAction* a = menu->addAction(plat::VersQString(libelle));
    a->setObjectName(QLatin1String(nom));
    return a;
}

// Returns the submenu so that the caller can fill it, and hands back its menuAction() through
// `action`. That action is the entry seen in the parent menu, so showing or hiding the submenu
// goes through it. Menu and action carry the same object name; a search by name has to give the
// type as well.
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
    // All trailing digits go, not just one: "btnSupprimerQRB2" and "btnSupprimerQRB3" both become
    // "btnSupprimerQRB" and share one picture. A table name must therefore not end in a digit, or
    // it could not be found.
    while (!nom.empty() && nom.back() >= '0' && nom.back() <= '9')
        nom.remove_suffix(1);
    // Built once, at the first call, and kept for the later ones. The views point at string
    // literals, so they stay valid for the whole run.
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
        {"spbConteneurFlottant", QStyle::SP_TitleBarNormalButton},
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
    // The whole name must match, with its case. That keeps "spbCherche" and "spbChercheRemplace"
    // apart although one begins with the other.
    for (const auto& [n, image] : images)
        if (n == nom)
            return image;
    // Serves as the "no picture" answer, which Outil tests for. No table entry may use this value
    // as its picture, or its button would show no icon.
    return QStyle::SP_CustomBase;
}

// Makes the button on first use, or completes the one already held in `bouton`, then returns it so
// that calls can stand directly inside the tables below. Because `bouton` is a reference to the
// member pointer, the new button is stored in the object as well.
QToolButton* Outil(QWidget* barre, QToolButton*& bouton, const char* nom, std::string_view bulle)
{
    // A button already made by ConstruitBoutonsCommutes keeps its parent, name and place; `barre`
    // and `nom` then serve no creation, and `nom` only picks the picture. Without this test a
    // second button would replace the pointer and leave the first one in the palette with no
    // command.
    if (!bouton) {
        bouton = new QToolButton(barre);
        bouton->setObjectName(QLatin1String(nom));
        bouton->setAutoRaise(true);
    }
    // Hint and text are set on existing buttons too, since Bouton leaves both empty.
    bouton->setToolTip(plat::VersQString(bulle));
    bouton->setText(plat::VersQString(bulle));
    // The hint stays the button's text (for accessibility) but only the picture is shown.
    const QStyle::StandardPixmap image = ImageOutil(nom);
    // With no picture the button keeps Qt's default style and no icon, so its text is what
    // identifies it.
    if (image != QStyle::SP_CustomBase) {
        bouton->setIcon(bouton->style()->standardIcon(image));
        bouton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return bouton;
}

// Makes a bare button and puts it at the end of the parent's layout. The parent must already have
// a layout, since it is used without a test. Hint, text, picture and command come later, from
// ConstruitPalettes.
QToolButton* Bouton(const char* nom, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setAutoRaise(true);
    parent->layout()->addWidget(b);
    return b;
}

// Draws a sunken vertical line as a separator widget. Being a widget with its own pointer, it can
// be shown or hidden separately from the button beside it. The parent needs a layout here too.
QWidget* Separateur(const char* nom, QWidget* parent)
{
    auto* s = new QFrame(parent);
    s->setObjectName(QLatin1String(nom));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    parent->layout()->addWidget(s);
    return s;
}

} // namespace

// Only keeps the reference, so the window must outlive this object. Every widget pointer stays
// null until the builder concerned has run.
TActionsFenPrinc::TActionsFenPrinc(TFenPrinc& fenetre) : fen_(fenetre) {}

// Fills the menu bar from left to right; the order of the calls is the order seen on screen. Each
// action is stored in its member first, because the connection table at the end copies the
// pointers, and other methods use some of them later.
void TActionsFenPrinc::ConstruitMenus()
{
    MainMenu = fen_.menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    // Empties the bar first, so that menus already in it do not stand beside the new ones.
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
    // Hides the submenu together with its four page items. InscritControles registers this same
    // action, so whoever receives the controls can show it again.
    MenuDetectionAutomatiquePagesInit->setVisible(false);
    menuCTI = Element(dossier, "", tx::MenuCTI);
    menuExchange = Element(dossier, "", tx::MenuExchange);
    ParametresGeneraux = Element(dossier, "ParametresGeneraux", tx::MenuParametresGeneraux);

    QMenu* publication = MainMenu->addMenu(plat::VersQString(tx::MenuPublication));
    PublicationSites = Element(publication, "PublicationSites", tx::MenuPublicationSites);

    QMenu* aide = MainMenu->addMenu(plat::VersQString(tx::MenuAide));
    menuAide = Element(aide, "menuAide", tx::MenuAide);
    Aproposde = Element(aide, "Aproposde", tx::MenuAProposDe);

    // This table must stay below the creation of all the items it lists: it copies the pointer
    // values, and an action created afterwards would still be null here. To add a command, create
    // its item above and then add its row.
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
    // The window is the receiver, so Qt drops the connection when either the action or the window
    // is destroyed. The checked flag sent by triggered is ignored, as the commands take no
    // argument.
    for (const auto& [action, commande] : commandes)
        QObject::connect(action, &QAction::triggered, &fen_, commande);
}

// Makes the bar, fills it in table order and then places it in the panel. Run it once, after
// ConstruitMenus: a second run would build another bar and connect the existing buttons again, so
// one click would run a command twice.
void TActionsFenPrinc::ConstruitPalettePrincipale(QWidget* panneauHaut)
{
    PalettePrincipale = new QWidget(panneauHaut);
    PalettePrincipale->setObjectName(QStringLiteral("PalettePrincipale"));
    auto* disposition = new QHBoxLayout(PalettePrincipale);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(2);
    QWidget* b = PalettePrincipale;
    // Calling Outil inside the rows both creates the buttons and fixes their order from left to
    // right. A null command means that this table connects nothing: four of those five buttons are
    // tied to menu items below, and the save button is reached through BoutonEnregistrer().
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
            QObject::connect(bouton, &QToolButton::clicked, &fen_, commande);
    }
    // The buttons that act as a menu item run that item.
    const std::pair<QToolButton*, QAction*> commeMenu[] = {
        {btnNouveauQRB, NouveauTraitement}, {btnOuvrirQRB, menuOuvrir}, {btnEnregistrerSous, Enregistrersous},
        {btnProprietesQRB, menuProprietes},
    };
    // An action is null when ConstruitMenus has not run; its button then appears but does nothing.
    // Going through trigger keeps one path for menu and button, so a change to the item's
    // connection serves both.
    for (const auto& [bouton, action] : commeMenu)
        if (action)
            QObject::connect(bouton, &QToolButton::clicked, action, &QAction::trigger);
    // Three cases: a box layout takes the bar at position 0, before what it already holds; a panel
    // without a layout gets a new horizontal one; any other layout has no insertion by position,
    // so the bar is simply added. The cast gives null for a missing layout as well, hence the
    // second test.
    if (auto* boite = qobject_cast<QBoxLayout*>(panneauHaut->layout()))
        boite->insertWidget(0, PalettePrincipale);
    else if (!panneauHaut->layout())
        (new QHBoxLayout(panneauHaut))->addWidget(PalettePrincipale);
    else
        panneauHaut->layout()->addWidget(PalettePrincipale);
    // Must follow the table above, which creates the button. InscritControles registers it, so its
    // state can be changed from outside later.
    btnEnregistreQRB->setEnabled(false);
}

// Completes the palettes in three steps: make or finish the buttons, put them in order, connect
// them. Each palette must already have a box layout. Call it once, since each call adds its
// connections again and a click would then run its command several times.
void TActionsFenPrinc::ConstruitPalettes(QWidget* ficheP, QWidget* nonVisuelsP, QWidget* sourceP)
{
    // Form view of a screen: the buttons in their order, each separator after its button.
    QWidget* p = ficheP;
    // The array gives the final order on screen, which differs from the creation order: the links
    // button is made second by ConstruitBoutonsCommutes but comes after the floating container
    // here. The separators are read as they stand, so they are null if that method has not run.
    QWidget* fiche[] = {
        Outil(p, spbProprietesGenerales, "spbProprietesGenerales", tx::BulleProprietesGenerales),
        Outil(p, spbAjoutTraitement, "spbAjoutTraitement", tx::BulleAjoutTraitement), sepAjoutTraitement,
        Outil(p, spbAjoutClasseurOnglets, "spbAjoutClasseurOnglets", tx::BulleAjoutClasseurOnglets),
        sepAjoutClasseurOnglets,
        Outil(p, spbDelimiteurCreation, "spbDelimiteurCreation", tx::BulleDelimiteurCreation), sepDelimiteurCreation,
        Outil(p, spbConteneurFlottant, "spbConteneurFlottant", tx::BulleConteneurFlottant), sepConteneurFlottant,
        Outil(p, spbListeLiens, "spbListeLiens", tx::BulleListeLiens), sepListeLiens,
        Outil(p, spbOrdreBlocs, "spbOrdreBlocs", tx::BulleOrdreBlocs), sepOrdreBlocs,
        Outil(p, btnSupprimerQRB2, "btnSupprimerQRB2", tx::BulleSupprimer),
        Outil(p, spbRetourTrtAppelant, "spbRetourTrtAppelant", tx::BulleRetourTrtAppelant),
        Outil(p, sbpApercuNavigateur, "sbpApercuNavigateur", tx::BulleApercuNavigateur), sepApercuNavigateur,
        Outil(p, spbVoirSource, "spbVoirSource", tx::BulleVoirSource),
    };
    p = nonVisuelsP;
    // A palette has its own buttons, since a widget can stand in only one parent. The copies carry
    // a digit after the name, which ImageOutil removes to find the same picture.
    QWidget* nonVisuels[] = {
        Outil(p, spbProprietesGenerales2, "spbProprietesGenerales2", tx::BulleProprietesGenerales),
        Outil(p, btnSupprimerQRB3, "btnSupprimerQRB3", tx::BulleSupprimer),
        Outil(p, spbRetourTrtAppelant2, "spbRetourTrtAppelant2", tx::BulleRetourTrtAppelant),
        Outil(p, sbpApercuNavigateur2, "sbpApercuNavigateur2", tx::BulleApercuNavigateur), sbpSepApercuNavigateur2,
        Outil(p, spbVoirSource2, "spbVoirSource2", tx::BulleVoirSource),
    };
    p = sourceP;
    QWidget* source[] = {
        Outil(p, spbCherche, "spbCherche", tx::BulleCherche),
        Outil(p, spbChercheRemplace, "spbChercheRemplace", tx::BulleChercheRemplace),
        Outil(p, spbVoirFiche, "spbVoirFiche", tx::BulleVoirFiche),
    };
    // Puts the widgets of one palette in the order of its array. Generic in `elements` because the
    // three arrays have different lengths.
    auto range = [](QWidget* palette, auto& elements) {
        auto* disposition = qobject_cast<QBoxLayout*>(palette->layout());
        for (QWidget* w : elements) {
            // Skips a separator that was never made.
            if (!w)
                continue;
            // Taking the widget out and adding it again moves it to the end, so after the loop the
            // widgets stand in array order, behind anything else in the layout. For [A, B, C] and
            // the wanted order C, A, B, the steps give [A, B, C], [B, C, A] and [C, A, B]. Without
            // the removal the layout would hold a second entry for a widget already in it.
            disposition->removeWidget(w);
            disposition->addWidget(w);
        }
    };
    range(ficheP, fiche);
    range(nonVisuelsP, nonVisuels);
    range(sourceP, source);

    // The commands that may change the open QRB tell whether they did: the window's one door
    // marks it modified then.
    const std::pair<QToolButton*, bool (TFenPrinc::*)()> modifications[] = {
        {spbProprietesGenerales, &TFenPrinc::spbProprietesGeneralesClick},
        {spbProprietesGenerales2, &TFenPrinc::spbProprietesGeneralesClick},
        {spbAjoutTraitement, &TFenPrinc::spbAjoutTraitementClick},
        {spbAjoutClasseurOnglets, &TFenPrinc::spbAjoutClasseurOngletsClick},
        {spbDelimiteurCreation, &TFenPrinc::spbDelimiteurCreationClick},
        {spbConteneurFlottant, &TFenPrinc::spbConteneurFlottantClick},
        {spbListeLiens, &TFenPrinc::spbListeLiensClick},
        {spbOrdreBlocs, &TFenPrinc::spbOrdreBlocsClick},
    };
    // The lambda holds the window itself and a copy of the method pointer, not `this` or the local
    // table, which is gone when the click comes. Naming the window as context ends the connection
    // with it.
    for (const auto& [bouton, commande] : modifications)
        QObject::connect(bouton, &QToolButton::clicked, &fen_,
                         [&f = fen_, c = commande] { f.ExecuteCommandeDocument(c); });
    // These commands return nothing, so they are connected directly and do not pass through
    // ExecuteCommandeDocument. Both copies of a button run the same method.
    const std::pair<QToolButton*, void (TFenPrinc::*)()> commandes[] = {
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
        QObject::connect(bouton, &QToolButton::clicked, &fen_, commande);
}

// Makes only the buttons and separators listed by InscritControles for the two palettes, still
// without hint, picture or command. Both palettes need their layout beforehand. It must run before
// ConstruitPalettes: afterwards it would overwrite the pointers to connected buttons with new,
// unconnected ones.
void TActionsFenPrinc::ConstruitBoutonsCommutes(QWidget* fiche, QWidget* nonVisuels)
{
    spbProprietesGenerales = Bouton("spbProprietesGenerales", fiche);
    spbListeLiens = Bouton("spbListeLiens", fiche);
    sepListeLiens = Separateur("sepListeLiens", fiche);
    spbAjoutTraitement = Bouton("spbAjoutTraitement", fiche);
    sepAjoutTraitement = Separateur("sepAjoutTraitement", fiche);
    spbOrdreBlocs = Bouton("spbOrdreBlocs", fiche);
    sepOrdreBlocs = Separateur("sepOrdreBlocs", fiche);
    spbAjoutClasseurOnglets = Bouton("spbAjoutClasseurOnglets", fiche);
    sepAjoutClasseurOnglets = Separateur("sepAjoutClasseurOnglets", fiche);
    spbDelimiteurCreation = Bouton("spbDelimiteurCreation", fiche);
    sepDelimiteurCreation = Separateur("sepDelimiteurCreation", fiche);
    spbConteneurFlottant = Bouton("spbConteneurFlottant", fiche);
    sepConteneurFlottant = Separateur("sepConteneurFlottant", fiche);
    sbpApercuNavigateur = Bouton("sbpApercuNavigateur", fiche);
    sepApercuNavigateur = Separateur("sepApercuNavigateur", fiche);
    sbpApercuNavigateur2 = Bouton("sbpApercuNavigateur2", nonVisuels);
    sbpSepApercuNavigateur2 = Separateur("sbpSepApercuNavigateur2", nonVisuels);
}

// Writes only the slots of its own controls and leaves the others as they were, so the caller can
// fill those separately. Call it after the menus, the main bar and the switched buttons are built,
// otherwise null pointers are entered.
void TActionsFenPrinc::InscritControles(std::array<QObject*, NombreControlesFenPrinc>& controles) const
{
    using C = ControleFenPrinc;
    const std::pair<C, QObject*> liste[] = {
        {C::btnEnregistreQRB, btnEnregistreQRB},
        {C::spbProprietesGenerales, spbProprietesGenerales},
        {C::spbListeLiens, spbListeLiens},
        {C::spbAjoutTraitement, spbAjoutTraitement},
        {C::spbOrdreBlocs, spbOrdreBlocs},
        {C::spbAjoutClasseurOnglets, spbAjoutClasseurOnglets},
        {C::spbDelimiteurCreation, spbDelimiteurCreation},
        {C::spbConteneurFlottant, spbConteneurFlottant},
        {C::sepListeLiens, sepListeLiens},
        {C::sepAjoutTraitement, sepAjoutTraitement},
        {C::sepOrdreBlocs, sepOrdreBlocs},
        {C::sepAjoutClasseurOnglets, sepAjoutClasseurOnglets},
        {C::sepDelimiteurCreation, sepDelimiteurCreation},
        {C::sepConteneurFlottant, sepConteneurFlottant},
        {C::sbpApercuNavigateur, sbpApercuNavigateur},
        {C::sepApercuNavigateur, sepApercuNavigateur},
        {C::sbpApercuNavigateur2, sbpApercuNavigateur2},
        {C::sbpSepApercuNavigateur2, sbpSepApercuNavigateur2},
        {C::MenuDetectionAutomatiquePagesInit, MenuDetectionAutomatiquePagesInit},
        {C::MenuSelectionPageInit, MenuSelectionPageInit},
    };
    // The enum value is the index into the array, and the access is not checked: each value listed
    // must stay below NombreControlesFenPrinc.
    for (const auto& [c, o] : liste)
        controles[static_cast<size_t>(c)] = o;
}
