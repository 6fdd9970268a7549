#include "tasks/qt/FenFichiersEncapsules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "base/ListeTabStrings.h"
#include "database/qt/ControlesBDD.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/qt/QtPlatform.h"
#include "qrb/StructQRB.h"
#include "tasks/ChampsFichiers.h"
#include "tasks/Textes.h"
#include "tasks/TextesDocuments.h"
#include "tasks/TypesLiens.h"
#include "tasks/qt/ControlesDocuments.h"
#include "tasks/qt/ControlesTaches.h"
#include "tasks/qt/PluginExecute.h"

namespace {
namespace tx = textes::taches;
namespace td = textes::documents;

constexpr int FenetreVisualisation = 1;
constexpr int Conteneur = 2;
constexpr std::string_view ClesChamps[] = {"ChampContenuFichierBinaire", "ChampNomFichierBinaire",
                                           "ChampTailleFichierBinaire", "ChampTypeFichierBinaire",
                                           "ChampDateFichierBinaire"};
constexpr std::string_view ClesVignette[] = {"ChampContenuFichierBinaireVignette", "ChampNomFichierBinaireVignette",
                                             "ChampTailleFichierBinaireVignette", "ChampTypeFichierBinaireVignette",
                                             "ChampDateFichierBinaireVignette"};
constexpr std::string_view LibellesChamps[] = {td::ChampBinaire, td::ChampNomFichier, td::ChampTailleFichier,
                                               td::ChampTypeFichier, td::ChampDateFichier};
constexpr std::string_view LibellesVignette[] = {td::ChampVignette, td::NomVignette, td::TailleVignette,
                                                 td::TypeVignette, td::DateVignette};
constexpr const char* NomsChamps[] = {"cboChampBinaire", "cboChampNomFichier", "cboChampTailleFichier",
                                      "cboChampTypeFichier", "cboChampDateFichier"};
constexpr const char* NomsVignette[] = {"cboChampBinaireVignette", "cboChampNomVignette", "cboChampTailleVignette",
                                        "cboChampTypeVignette", "cboChampDateVignette"};

QLineEdit* Chiffres(QWidget* parent, const char* nom, const char* defaut)
{
    auto* e = new TEditChiffres(parent);
    e->setObjectName(nom);
    e->setText(defaut);
    return e;
}

std::vector<std::string> Ids(const TListeTabStrings& table)
{
    std::vector<std::string> ids;
    for (int i = 0; i < table.DonneNombre(); ++i)
        ids.push_back(*table.DonneCellule(i, 0));
    return ids;
}

// Writes the key, or removes it when the value is empty.
void EcritOuRetire(TtplBlocQRB& bloc, std::string_view cle, const std::string& valeur)
{
    if (valeur.empty())
        bloc.SupprimeParametre(cle);
    else
        bloc.EcritParametre(cle, valeur);
}

void EcritCase(TtplBlocQRB& bloc, std::string_view cle, const QCheckBox* c)
{
    EcritOuRetire(bloc, cle, c->isChecked() ? "1" : "");
}

std::string Texte(const QLineEdit* e)
{
    return plat::DepuisQString(e->text());
}

} // namespace

TFenFichiersEncapsules::TFenFichiersEncapsules(QWidget* proprietaire, TtplBlocQRB*, const std::string* cle,
                                               std::string* recepteur)
    : TFenLienBase(proprietaire, cle, recepteur, td::TitreEncapsules, MotTypeLien(code_lien::FichiersEncapsules))
{
    plat::TChargementDialogue chargement(*this);
    EcritTypeDabord();
    btnSupprimerLien->hide();
    resize(820, 780);
    CreeControles();
    RemplitListe(cboTableBDD, TablesAvecFichier(), true);
    cboTableBDD->setCurrentIndex(cboTableBDD->count() ? 0 : -1);
    if (StructureQRBCourante) {
        TListeTabStrings conteneurs;
        RemplitListe(cboCleRecherche, ZonesDocument(false, true, false, false), false);
        StructureQRBCourante->RecenseConteneurs(conteneurs, false);
        RemplitListe(cboIdConteneur, Ids(conteneurs), true);
    }
    grpTypeAffichage->FixeItemIndex(0);
    const TtplBlocQRB* bloc = BlocExistant();
    if (bloc)
        SelectionneTexte(cboTableBDD, bloc->LitParametre("TableFichierBinaire"), cboTableBDD->count() ? 0 : -1);
    RemplitChampsTable();
    if (bloc)
        Charge(*bloc);
    else
        cboCleRecherche->setEditText(QString());
    findChild<QPlainTextEdit*>("memoAffAutoriseSi")->setPlainText(plat::VersQString(autorise_));
    AppliqueAffichage();
}

void TFenFichiersEncapsules::CreeControles()
{
    auto* explication = new QLabel(plat::VersQString(td::ExplicationEncapsules), this);
    explication->setWordWrap(true);
    Corps()->addWidget(explication);
    auto* grille = new QGridLayout;
    cboTableBDD = ListeTache(this, "cboTableBDD");
    LigneLibellee(grille, this, td::TableBDD, cboTableBDD);
    for (std::size_t i = 0; i < 5; ++i) {
        champs_[i] = ListeTache(this, NomsChamps[i]);
        LigneLibellee(grille, this, LibellesChamps[i], champs_[i]);
    }
    cboCleRecherche = ListeTache(this, "cboCleRecherche", true);
    LigneLibellee(grille, this, td::CleRecherche, cboCleRecherche);
    grille->addWidget(new QLabel(plat::VersQString(td::InfoCleRecherche), this), grille->rowCount(), 1);
    Corps()->addLayout(grille);
    QPushButton* btnAutoriseSi = AjouteChampFormule(td::AutoriseSi, "btnAutoriseSi", "memoAffAutoriseSi", &autorise_, false);
    btnAutoriseSi->setToolTip(plat::VersQString(td::BulleAutoriseSi));

    auto* boite = new QGroupBox(plat::VersQString(td::TypeAffichage), this);
    grpTypeAffichage = new TGroupeRadio({plat::VersQString(td::OngletNavigateur), plat::VersQString(td::FenetreVisualisation),
                                         plat::VersQString(td::ObjetConteneur)},
                                        3, boite);
    grpTypeAffichage->setObjectName("grpTypeAffichage");
    (new QVBoxLayout(boite))->addWidget(grpTypeAffichage);
    Corps()->addWidget(boite);
    PanneauFenetre = new QWidget(this);
    auto* fenetre = new QHBoxLayout(PanneauFenetre);
    edtLargeurFenetre = Chiffres(PanneauFenetre, "edtLargeurFenetre", "100");
    edtHauteurFenetre = Chiffres(PanneauFenetre, "edtHauteurFenetre", "100");
    for (auto [libelle, edit] : {std::pair{td::LargeurMaxi, edtLargeurFenetre}, std::pair{td::HauteurMaxi, edtHauteurFenetre}}) {
        fenetre->addWidget(new QLabel(plat::VersQString(libelle), PanneauFenetre));
        fenetre->addWidget(edit);
        fenetre->addWidget(new QLabel("%", PanneauFenetre));
    }
    Corps()->addWidget(PanneauFenetre);
    PanneauConteneur = new QWidget(this);
    auto* conteneur = new QHBoxLayout(PanneauConteneur);
    cboIdConteneur = ListeTache(PanneauConteneur, "cboIdConteneur", true);
    conteneur->addWidget(new QLabel(plat::VersQString(td::IdConteneur), PanneauConteneur));
    conteneur->addWidget(cboIdConteneur, 1);
    Corps()->addWidget(PanneauConteneur);

    cacFichiersWord = CaseDocument(this, td::FichiersWord, "cacFichiersWord");
    cacCopieWordOk = CaseDocument(this, td::CopieWordOk, "cacCopieWordOk");
    cacPdfWordOk = CaseDocument(this, td::PdfWordOk, "cacPdfWordOk");
    cacMajFichierPdf = CaseDocument(this, td::MajFichierPdf, "cacMajFichierPdf");
    plugin_ = new TPluginExecute(this);
    cacFichiersImage = CaseDocument(this, td::FichiersImage, "cacFichiersImage");
    for (QWidget* w : {static_cast<QWidget*>(cacFichiersWord), static_cast<QWidget*>(cacCopieWordOk),
                       static_cast<QWidget*>(cacPdfWordOk), static_cast<QWidget*>(cacMajFichierPdf),
                       static_cast<QWidget*>(plugin_), static_cast<QWidget*>(cacFichiersImage)})
        Corps()->addWidget(w);
    PanneauVignette = new QWidget(this);
    PanneauVignette->setObjectName("PanneauVignette");
    auto* gv = new QGridLayout(PanneauVignette);
    cacMajVignette = CaseDocument(PanneauVignette, td::MajVignette, "cacMajVignette");
    gv->addWidget(cacMajVignette, 0, 0, 1, 2);
    for (std::size_t i = 0; i < 5; ++i) {
        vignette_[i] = ListeTache(PanneauVignette, NomsVignette[i]);
        LigneLibellee(gv, PanneauVignette, LibellesVignette[i], vignette_[i]);
    }
    edtLargeurVignette = Chiffres(PanneauVignette, "edtLargeurVignette", "1");
    edtHauteurVignette = Chiffres(PanneauVignette, "edtHauteurVignette", "1");
    LigneLibellee(gv, PanneauVignette, td::LargeurVignette, edtLargeurVignette);
    LigneLibellee(gv, PanneauVignette, td::HauteurVignette, edtHauteurVignette);
    Corps()->addWidget(PanneauVignette);
    lblInfos = new QLabel(this);
    lblInfos->setObjectName("lblInfos");
    lblInfos->setWordWrap(true);
    Corps()->addWidget(lblInfos);
    Corps()->addStretch();

    auto rafraichit = [this] {
        if (!EnChargement())
            AppliqueAffichage();
    };
    for (QCheckBox* c : {cacFichiersWord, cacFichiersImage, cacCopieWordOk, cacPdfWordOk, cacMajVignette, cacMajFichierPdf})
        connect(c, &QCheckBox::clicked, this, rafraichit);
    connect(grpTypeAffichage, &TGroupeRadio::ClicUtilisateur, this, rafraichit);
    connect(cboTableBDD, &QComboBox::activated, this, [this] {
        if (!EnChargement())
            RemplitChampsTable();
    });
}

// Every field list refilled from the selected table; the first item of each selected.
void TFenFichiersEncapsules::RemplitChampsTable()
{
    const std::string table = plat::TexteChoisi(cboTableBDD);
    for (const ListesChamps* listes : {&champs_, &vignette_})
        for (std::size_t i = 0; i < 5; ++i) {
            std::vector<std::string> champs = ChampsFichier(table, static_cast<RoleChampFichier>(i));
            if (i != 0)
                champs.insert(champs.begin(), std::string());
            RemplitListe((*listes)[i], std::move(champs), false);
            (*listes)[i]->setCurrentIndex((*listes)[i]->count() ? 0 : -1);
        }
}

void TFenFichiersEncapsules::Charge(const TtplBlocQRB& bloc)
{
    auto lit = [&bloc](std::string_view cle) { return bloc.LitParametre(cle); };
    for (std::size_t i = 0; i < 5; ++i) {
        SelectionneTexte(champs_[i], lit(ClesChamps[i]), champs_[i]->count() ? 0 : -1);
        SelectionneTexte(vignette_[i], lit(ClesVignette[i]), vignette_[i]->count() ? 0 : -1);
    }
    cboCleRecherche->setEditText(plat::VersQString(lit("CleRechercheFichierBinaire")));
    if (const std::string id = lit("IdConteneur"); !id.empty())
        cboIdConteneur->setEditText(plat::VersQString(id));
    autorise_ = lit("FmlAutoriseSiFichierBinaire");
    const long long affichage = plat::LitEntierDefaut(lit("TypeAffichage"), 0);
    grpTypeAffichage->FixeItemIndex(affichage >= 0 && affichage <= 2 ? static_cast<int>(affichage) : 0);
    for (auto [edit, cle] : {std::pair{edtLargeurFenetre, "LargeurMaxiFenetre"}, std::pair{edtHauteurFenetre, "HauteurMaxiFenetre"}})
        if (const std::string v = lit(cle); !v.empty())
            edit->setText(plat::VersQString(v));
    edtLargeurVignette->setText(plat::VersQString(lit("LargeurVignette")));
    edtHauteurVignette->setText(plat::VersQString(lit("HauteurVignette")));
    for (auto [c, cle] : {std::pair{cacFichiersWord, "OuvrirFichiersWordVantorDriveOk"},
                          std::pair{cacCopieWordOk, "AutoriserCreationCopieVantorDriveOk"},
                          std::pair{cacPdfWordOk, "AutoriserCreationPdfVantorDriveOk"},
                          std::pair{cacMajFichierPdf, "MajPdfSiExistantOk"},
                          std::pair{cacFichiersImage, "OuvrirFichiersImageFenetreOk"},
                          std::pair{cacMajVignette, "MajVignette"}})
        c->setChecked(lit(cle) == "1");
    plugin_->Charge(lit("PluginExecute"));
}

void TFenFichiersEncapsules::AppliqueAffichage()
{
    const bool word = cacFichiersWord->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(cacCopieWordOk), static_cast<QWidget*>(cacPdfWordOk),
                       static_cast<QWidget*>(plugin_), static_cast<QWidget*>(cacMajFichierPdf)})
        w->setVisible(word);
    lblInfos->setVisible(word && (cacCopieWordOk->isChecked() || cacPdfWordOk->isChecked()));
    lblInfos->setText(plat::VersQString(cacMajFichierPdf->isChecked() ? td::InfosCopieSeule : td::InfosPdfOuCopie));
    const int affichage = grpTypeAffichage->ItemIndex();
    PanneauFenetre->setVisible(affichage == FenetreVisualisation);
    PanneauConteneur->setVisible(affichage == Conteneur);
    PanneauVignette->setVisible(cacFichiersImage->isChecked());
    for (QComboBox* c : vignette_)
        c->setEnabled(cacMajVignette->isChecked());
    edtLargeurVignette->setEnabled(cacMajVignette->isChecked());
    edtHauteurVignette->setEnabled(cacMajVignette->isChecked());
}

bool TFenFichiersEncapsules::VerifieParametres(const std::string&)
{
    const std::pair<bool, std::string_view> controles[] = {
        {plat::TexteChoisi(cboTableBDD).empty(), td::NomTableObligatoire},
        {plat::TexteChoisi(champs_[0]).empty(), td::ChampBinaireObligatoire},
        {plat::TexteChoisi(champs_[1]).empty(), td::ChampNomObligatoire},
        {cboCleRecherche->currentText().isEmpty(), td::CleRechercheObligatoire}};
    for (const auto& [manque, message] : controles)
        if (manque) {
            plat::Messages().Information(tx::TitreApplication, message);
            return false;
        }
    return true;
}

void TFenFichiersEncapsules::EcritParametres(TtplBlocQRB& bloc)
{
    bloc.EcritParametre("TableFichierBinaire", plat::TexteChoisi(cboTableBDD));
    for (std::size_t i = 0; i < 5; ++i)
        EcritOuRetire(bloc, ClesChamps[i], plat::TexteChoisi(champs_[i]));
    const bool vignette = cacMajVignette->isChecked();
    EcritCase(bloc, "MajVignette", cacMajVignette);
    for (std::size_t i = 0; i < 5; ++i)
        EcritOuRetire(bloc, ClesVignette[i], vignette ? plat::TexteChoisi(vignette_[i]) : std::string());
    if (vignette) {
        bloc.EcritParametre("LargeurVignette", Texte(edtLargeurVignette));
        bloc.EcritParametre("HauteurVignette", Texte(edtHauteurVignette));
    } else {
        bloc.SupprimeParametre("LargeurVignette");
        bloc.SupprimeParametre("HauteurVignette");
    }
    bloc.EcritParametre("CleRechercheFichierBinaire", plat::DepuisQString(cboCleRecherche->currentText()));
    EcritOuRetire(bloc, "FmlAutoriseSiFichierBinaire", autorise_);
    bloc.EcritParametre("TypeAffichage", std::to_string(std::max(0, grpTypeAffichage->ItemIndex())));
    EcritOuRetire(bloc, "LargeurMaxiFenetre", Texte(edtLargeurFenetre));
    EcritOuRetire(bloc, "HauteurMaxiFenetre", Texte(edtHauteurFenetre));
    EcritOuRetire(bloc, "IdConteneur", plat::DepuisQString(cboIdConteneur->currentText()));
    const bool word = cacFichiersWord->isChecked();
    EcritCase(bloc, "OuvrirFichiersWordVantorDriveOk", cacFichiersWord);
    EcritOuRetire(bloc, "AutoriserCreationCopieVantorDriveOk", word && cacCopieWordOk->isChecked() ? "1" : "");
    EcritOuRetire(bloc, "AutoriserCreationPdfVantorDriveOk", word && cacPdfWordOk->isChecked() ? "1" : "");
    EcritOuRetire(bloc, "MajPdfSiExistantOk", word && cacMajFichierPdf->isChecked() ? "1" : "");
    EcritOuRetire(bloc, "PluginExecute", word ? plugin_->Stocke() : std::string());
    EcritCase(bloc, "OuvrirFichiersImageFenetreOk", cacFichiersImage);
}
