/*
 * Edits a task made of one image zone and a list of rows, each pairing a target zone with the name
 * of an image information. The constructor loads the existing block, if there is one, into the
 * combo box and the tree. The tree is then the only store of the rows: the buttons add, change or
 * remove its lines, and EcritParametres rebuilds the stored series from its two columns. The
 * one-row dialog works on local strings of the button handlers, so a row changes only after its
 * OK.
 */
#include "tasks/qt/FenParametresImage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/qt/VuesListes.h"
#include "platform/Messages.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/SeriesNumerotees.h"
#include "tasks/Textes.h"
#include "tasks/TextesDocuments.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesDocuments.h"
#include "tasks/qt/ControlesTaches.h"

namespace {
namespace tx = textes::taches;
namespace td = textes::documents;

// Choices offered by the one-row dialog. Nothing here checks a row against them, so the table
// guides the input without limiting what a row may hold.
constexpr std::string_view InfosImage[] = {"ApertureValue", "BrightnessValue", "DateTime",     "ExposureTime",
                                           "FNumber",       "GPSAltitude",     "GPSLatitude",  "GPSLongitude",
                                           "Make",          "MakerNote",       "Model"};

QLabel* Libelle(QWidget* parent, std::string_view texte)
{
    return new QLabel(plat::VersQString(texte), parent);
}

std::string Texte(QTreeWidgetItem* item, int colonne)
{
    return plat::DepuisQString(item->text(colonne));
}

} // namespace

TFenParametresImage::TFenParametresImage(QWidget* proprietaire, const std::string* cle, std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, td::TitreImage, MotTypeLien(code_lien::ParametresImage))
{
    plat::TChargementDialogue chargement(*this);
    EcritTypeDabord();
    resize(620, 420);
    cboZoneImage = ListeTache(this, "cboZoneImage", true);
    cboZoneImage->setMaxVisibleItems(15);
    std::vector<std::string> images = ZonesDocument(true, false, true, false, "Image");
    // The blank entry lets the list show that no zone is chosen; VerifieParametres refuses that
    // state on an empty text.
    images.insert(images.begin(), std::string());
    RemplitListe(cboZoneImage, std::move(images), false);
    lstValeurs = ListeVueTache(this, "lstValeurs", {td::ColZoneCible, td::ColParametreImage});
    lstValeurs->setColumnWidth(0, 300);
    const TBoutonsListe boutons = BoutonsListe(this, "btnAjouter", "btnModifier", "btnSupprimer");
    boutons.Modifier->setToolTip(plat::VersQString(td::BulleModifierChamp));

    auto* ligne = new QHBoxLayout;
    ligne->addWidget(Libelle(this, td::ZoneImage));
    ligne->addWidget(cboZoneImage, 1);
    auto* colonne = new QVBoxLayout;
    colonne->addWidget(boutons.Ajouter);
    colonne->addWidget(boutons.Modifier);
    colonne->addWidget(boutons.Supprimer);
    colonne->addStretch();
    auto* liste = new QHBoxLayout;
    liste->addWidget(lstValeurs, 1);
    liste->addLayout(colonne);
    Corps()->addLayout(ligne);
    Corps()->addLayout(liste, 1);
    Corps()->addWidget(Libelle(this, td::NoteImage));
    connect(boutons.Ajouter, &QPushButton::clicked, this, &TFenParametresImage::btnAjouterClick);
    connect(boutons.Modifier, &QPushButton::clicked, this, &TFenParametresImage::btnModifierClick);
    connect(boutons.Supprimer, &QPushButton::clicked, this, &TFenParametresImage::btnSupprimerClick);
    // Qt drops the item and column carried by this signal, as the slot takes no argument:
    // btnModifierClick works from the selection, for a double click as for the button.
    connect(lstValeurs, &QTreeWidget::itemDoubleClicked, this, &TFenParametresImage::btnModifierClick);

    if (const TtplBlocQRB* bloc = BlocExistant()) {
        cboZoneImage->setEditText(plat::VersQString(bloc->LitParametre("ZoneImage")));
        for (const std::string& v : LitSerieNumerotee(*bloc, "InfoImage")) {
            // The cut is at the first "=": "NOM=Make" gives "NOM" and "Make", "A=B=C" gives "A"
            // and "B=C", and "NOM" alone gives "NOM" with an empty information. The views point
            // into `v`, which outlives the call.
            const std::size_t p = v.find('=');
            FixeTextesLigne(lstValeurs, -1, {std::string_view(v).substr(0, p),
                                             p == std::string::npos ? std::string_view() : std::string_view(v).substr(p + 1)});
        }
    }
}

void TFenParametresImage::btnAjouterClick()
{
    // The dialog keeps references to both strings, so they are declared before it and outlive it.
    // Without OK they are dropped and the list stays as it was.
    std::string cible, info;
    TFenParametresImagePtes dialogue(this, cible, info);
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstValeurs, -1, {cible, info});
}

void TFenParametresImage::btnModifierClick()
{
    const int ligne = LigneEntreeSelectionnee(lstValeurs, static_cast<std::size_t>(lstValeurs->topLevelItemCount()));
    if (ligne < 0)
        return;
    QTreeWidgetItem* item = lstValeurs->topLevelItem(ligne);
    // The dialog edits copies of the two cells; the same row is rewritten on OK only, so a
    // cancelled change leaves no trace.
    std::string cible = Texte(item, 0), info = Texte(item, 1);
    TFenParametresImagePtes dialogue(this, cible, info);
    if (dialogue.exec() == ResultatOk)
        FixeTextesLigne(lstValeurs, ligne, {cible, info});
}

void TFenParametresImage::btnSupprimerClick()
{
    // The empty test comes first because `front()` needs at least one line. The question names the
    // first selected row, while the whole selection is handed to the removal.
    const std::vector<int> lignes = vues_listes::LignesSelectionnees(lstValeurs);
    if (lignes.empty() || !ConfirmeSuppression(td::FmtSuppressionDe, Texte(lstValeurs->topLevelItem(lignes.front()), 0)))
        return;
    vues_listes::SupprimeLignes(lstValeurs, lignes, lignes.front());
}

// Only the image zone is required: an empty list of rows passes, and the zone's text is not
// compared with the zones of the document.
bool TFenParametresImage::VerifieParametres(const std::string&)
{
    if (cboZoneImage->currentText().isEmpty()) {
        plat::Messages().Information(tx::TitreApplication, td::ZoneImageObligatoire);
        return false;
    }
    return true;
}

void TFenParametresImage::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("ZoneImage", plat::DepuisQString(cboZoneImage->currentText()));
    // Rows are stored in the order of the tree, "NOM" and "Make" becoming "NOM=Make". The target
    // comes first because the constructor takes what precedes the first "=" as the target.
    std::vector<std::string> lignes;
    for (int i = 0; i < lstValeurs->topLevelItemCount(); ++i)
        lignes.push_back(Texte(lstValeurs->topLevelItem(i), 0) + "=" + Texte(lstValeurs->topLevelItem(i), 1));
    EcritSerieNumerotee(bloc, "InfoImage", lignes);
}

// `cible` and `info` are kept as references, not copied: the caller's strings must live until the
// dialog is closed.
TFenParametresImagePtes::TFenParametresImagePtes(QWidget* proprietaire, std::string& cible, std::string& info)
    : TDialogueBase(proprietaire), cible_(cible), info_(info)
{
    setWindowTitle(plat::VersQString(td::TitreImagePtes));
    cboCible = ListeTache(this, "cboCible", true);
    cboCible->setMaxVisibleItems(15);
    RemplitListe(cboCible, ZonesDocument(true, false, true, false), false);
    // Set after the filling, since Qt selects the first item added to an empty combo box and would
    // replace the row's text.
    cboCible->setEditText(plat::VersQString(cible));
    cboInfos = ListeTache(this, "cboInfos", true);
    RemplitListe(cboInfos, std::vector<std::string>(std::begin(InfosImage), std::end(InfosImage)), true);
    cboInfos->setEditText(plat::VersQString(info));
    auto* grille = new QGridLayout;
    grille->addWidget(Libelle(this, td::ZoneCible), 0, 0);
    grille->addWidget(cboCible, 0, 1);
    grille->addWidget(Libelle(this, td::ExplicationCible), 1, 1);
    grille->addWidget(Libelle(this, td::InfoRetournee), 2, 0);
    grille->addWidget(cboInfos, 2, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(grille);
    AjouteBoutonsOkAnnuler(this, disposition);
}

// Writes both texts into the caller's strings together. It returns true whatever they hold, so an
// empty target or information is accepted.
bool TFenParametresImagePtes::ValideOk()
{
    cible_ = plat::DepuisQString(cboCible->currentText());
    info_ = plat::DepuisQString(cboInfos->currentText());
    return true;
}
