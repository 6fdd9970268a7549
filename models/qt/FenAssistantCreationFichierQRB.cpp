/*
 * Names a new file in the folder tree under base_ and gives its full path back through chemin_,
 * without creating it. DirectoryLISTChange is the hub: the constructor, a selection in the tree
 * and a newly made folder all go through it, and it brings courant_, the tree's selection, the
 * folder label and the file list into step. RemplitDossiers must run before it, since it looks its
 * node up in the tree. A click on a file travels through the hidden edtFichierSelectionne to the
 * name box, and ValideOk combines courant_ with the name typed there.
 */
#include "models/qt/FenAssistantCreationFichierQRB.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "base/AnalyseFichier.h"
#include "models/CorpsModele.h"
#include "models/FichiersScript.h"
#include "models/qt/FenNouveauDossier.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/QtPlatform.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view NomObligatoire = "Nom de fichier obligatoire";
constexpr std::string_view Remplacer = "Fichier déjà existant - voulez-vous remplacer le fichier ?"_ansi;
constexpr std::string_view CreationImpossible = "Répertoire <%s> impossible à créer"_ansi;
constexpr std::string_view NomRefuse = "Nom de dossier <%s> refusé"_ansi;
// Item data role for a node's full path, kept as bytes so that lookups compare the exact 8-bit
// path and not the displayed name.
constexpr int RoleChemin = Qt::UserRole + 1;
// Bounds the recursion of AjouteSousDossiers. The base is listed at depth 0 and the test is `>`,
// so folders appear down to 17 levels below it.
constexpr int ProfondeurMaximale = 16;

// Gives an empty string for a bare name, which the constructor takes as no folder given. The
// separator itself is dropped.
std::string Dossier(const std::string& chemin)
{
    const size_t p = chemin.find_last_of("\\/");
    return p == std::string::npos ? std::string() : chemin.substr(0, p);
}

std::string Nom(const std::string& chemin)
{
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole string
    // comes back.
    return chemin.substr(chemin.find_last_of("\\/") + 1);
}

} // namespace

TFenAssistantCreationFichierQRB::TFenAssistantCreationFichierQRB(QWidget* proprietaire, std::string repBase,
                                                                 std::string masque, std::string& chemin,
                                                                 bool nouveauDossierImmediat)
    : TDialogueBase(proprietaire, Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                      Qt::WindowCloseButtonHint),
      base_(std::move(repBase)), masque_(std::move(masque)), chemin_(chemin)
{
    setWindowTitle(QStringLiteral("Nouveau fichier QRB"));
    auto etiquette = [this](const char* nom, const QString& texte) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    lblTitreDirectory = etiquette("lblTitreDirectory", QStringLiteral("Dossiers"));
    DirectoryLIST = new QTreeWidget(this);
    DirectoryLIST->setObjectName(QStringLiteral("DirectoryLIST"));
    DirectoryLIST->setHeaderHidden(true);
    AdvSmoothLabel1 = etiquette("AdvSmoothLabel1", QStringLiteral("Fichiers"));
    FileLIST = new QListWidget(this);
    FileLIST->setObjectName(QStringLiteral("FileLIST"));
    AdvSmoothLabel2 = etiquette("AdvSmoothLabel2", QStringLiteral("Dossier en cours :"));
    lblDossierCourant = etiquette("lblDossierCourant", QString());
    lblNomFichier = etiquette("lblNomFichier", QStringLiteral("Nom du nouveau fichier :"));
    edtNomFichierQRB = new QLineEdit(this);
    edtNomFichierQRB->setObjectName(QStringLiteral("edtNomFichierQRB"));
    lblInfosDlg = etiquette("lblInfosDlg", QString::fromUtf8("Le fichier avec l'extension QRB contient l'ensemble des "
                                                             "paramètres du traitement que vous allez créer"));
    lblInfosDlg->setWordWrap(true);
    btnNouveauDossier = new QPushButton(QStringLiteral("Nouveau dossier"), this);
    btnNouveauDossier->setObjectName(QStringLiteral("btnNouveauDossier"));
    btnOK = new QPushButton(QStringLiteral("Suivant"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    Annuler = new QPushButton(QStringLiteral("Annuler"), this);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    // Hidden relay between the file list and the name box. Its first text is set before
    // textChanged is connected, so "*.*" triggers nothing.
    edtFichierSelectionne = new QLineEdit(QStringLiteral("*.*"), this);
    edtFichierSelectionne->setObjectName(QStringLiteral("edtFichierSelectionne"));
    edtFichierSelectionne->hide();

    auto* grille = new QGridLayout;
    grille->addWidget(lblTitreDirectory, 0, 0);
    grille->addWidget(AdvSmoothLabel1, 0, 1);
    grille->addWidget(DirectoryLIST, 1, 0);
    grille->addWidget(FileLIST, 1, 1);
    grille->addWidget(AdvSmoothLabel2, 2, 0);
    grille->addWidget(lblDossierCourant, 2, 1);
    grille->addWidget(lblNomFichier, 3, 0);
    grille->addWidget(edtNomFichierQRB, 3, 1);
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(grille, 1);
    disposition->addWidget(lblInfosDlg);
    disposition->addLayout(plat::LigneBoutons({btnNouveauDossier, btnOK, Annuler}));

    connect(btnOK, &QPushButton::clicked, this, &TFenAssistantCreationFichierQRB::accept);
    connect(Annuler, &QPushButton::clicked, this, &TFenAssistantCreationFichierQRB::reject);
    connect(btnNouveauDossier, &QPushButton::clicked, this, &TFenAssistantCreationFichierQRB::btnNouveauDossierClick);
    connect(DirectoryLIST, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* noeud) {
        if (noeud)
            DirectoryLISTChange(noeud->data(0, RoleChemin).toByteArray().toStdString());
    });
    connect(FileLIST, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { edtFichierSelectionne->setText(e->text()); });
    connect(edtFichierSelectionne, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.contains(QLatin1Char('*')))
            edtNomFichierQRB->setText(t);
    });

    RemplitDossiers();
    // Opens on the folder of the incoming path: "D:\x\a.qrb" gives "D:\x", and "a.qrb" goes to the
    // name box. An empty path or a bare name opens on the base.
    const std::string depart = chemin_.empty() || Dossier(chemin_).empty() ? base_ : Dossier(chemin_);
    if (!chemin_.empty())
        edtNomFichierQRB->setText(plat::VersQString(Nom(chemin_)));
    DirectoryLISTChange(depart);
    // The folder shown is the usual one: what is typed first is the name.
    edtNomFichierQRB->setFocus();
    // A zero timer waits for the event loop, so the nested dialog does not open from inside the
    // constructor.
    if (nouveauDossierImmediat)
        QTimer::singleShot(0, this, &TFenAssistantCreationFichierQRB::btnNouveauDossierClick);
}

void TFenAssistantCreationFichierQRB::AjouteSousDossiers(QTreeWidgetItem* noeud, const std::string& chemin,
                                                        int profondeur)
{
    if (profondeur > ProfondeurMaximale)
        return;
    for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(chemin + "\\*")) {
        if (!e.dossier || e.nom == "." || e.nom == "..")
            continue;
        // Same form as the path built in btnNouveauDossierClick, so the exact comparison in
        // DirectoryLISTChange can find the node.
        const std::string sous = chemin + "\\" + e.nom;
        auto* enfant = new QTreeWidgetItem(noeud, {plat::VersQString(e.nom)});
        enfant->setData(0, RoleChemin, QByteArray::fromStdString(sous));
        AjouteSousDossiers(enfant, sous, profondeur + 1);
    }
}

void TFenAssistantCreationFichierQRB::RemplitDossiers()
{
    // Without the blocker, clearing the tree could emit currentItemChanged and change courant_ in
    // the middle of the rebuild. Both callers follow up with DirectoryLISTChange, which selects a
    // node.
    QSignalBlocker bloque(DirectoryLIST);
    DirectoryLIST->clear();
    auto* racine = new QTreeWidgetItem(DirectoryLIST, {plat::VersQString(Nom(base_))});
    racine->setData(0, RoleChemin, QByteArray::fromStdString(base_));
    AjouteSousDossiers(racine, base_, 0);
    DirectoryLIST->expandAll();
}

void TFenAssistantCreationFichierQRB::RemplitFichiers()
{
    FileLIST->clear();
    for (const plat::EntreeRepertoire& e : plat::ListeRepertoire(courant_ + "\\" + masque_))
        if (!e.dossier)
            FileLIST->addItem(plat::VersQString(e.nom));
    FileLIST->sortItems();
}

void TFenAssistantCreationFichierQRB::DirectoryLISTChange(const std::string& dossier)
{
    // Reached when setCurrentItem below emits currentItemChanged and leads back here: the outer
    // call is already doing the work, so the nested one only lowers the flag.
    if (reentree_) {
        reentree_ = false;
        return;
    }
    // Keeps the dialog inside base_: whatever path is passed, courant_ falls back to the base when
    // EstDansRepertoire refuses it.
    courant_ = EstDansRepertoire(base_, dossier) ? dossier : base_;
    QTreeWidgetItemIterator it(DirectoryLIST);
    for (; *it; ++it)
        if ((*it)->data(0, RoleChemin).toByteArray().toStdString() == courant_)
            break;
    // `*it` is null when no node matches, for instance for a folder below the depth limit. The
    // selection is then left alone, while the label and the file list still follow courant_.
    if (*it && DirectoryLIST->currentItem() != *it) {
        reentree_ = true;
        DirectoryLIST->setCurrentItem(*it);
        reentree_ = false;
    }
    lblDossierCourant->setText(plat::VersQString(plat::CheminAffichage(courant_)));
    RemplitFichiers();
}

void TFenAssistantCreationFichierQRB::btnNouveauDossierClick()
{
    std::string nom;
    {
        TFenNouveauDossier saisie(this, nom);
        if (saisie.exec() != ResultatOk)
            return;
    }
    if (!EstNomDossierSur(nom)) {
        plat::Messages().Erreur("Erreur", AvecValeur(NomRefuse, nom));
        return;
    }
    const std::string dossier = courant_ + "\\" + nom;
    if (!plat::EstDossier(dossier) && !plat::CreeDossier(dossier)) {
        plat::Messages().Erreur("Erreur", AvecValeur(CreationImpossible, plat::CheminAffichage(dossier)));
        return;
    }
    // The tree is read again from disk first, so that the new folder has a node for
    // DirectoryLISTChange to select.
    RemplitDossiers();
    DirectoryLISTChange(dossier);
}

bool TFenAssistantCreationFichierQRB::ValideOk()
{
    const std::string saisie = plat::DepuisQString(edtNomFichierQRB->text());
    if (saisie.empty()) {
        plat::Messages().Information("", NomObligatoire);
        return false;
    }
    // The existence test uses the finished path, not the typed text: in QRB mode "bilan" is tested
    // as "bilan.qrb".
    const std::string chemin = CheminNouveauFichier(courant_, saisie, ModeQRB);
    if (ModeQRB && plat::Existe(chemin) && !plat::Messages().Question("Confirmation", Remplacer))
        return false;
    // Assigned only after the checks, so a refusal or a cancel leaves the caller's path as it was.
    chemin_ = chemin;
    return true;
}

// Clearing ModeQRB also turns off the replacement question in ValideOk. A null `nomPropose` leaves
// the name the constructor put in the box, and the mask of the file list does not change.
void TFenAssistantCreationFichierQRB::ModeAutresFichiers(std::string_view intituleNom, const std::string* nomPropose)
{
    ModeQRB = false;
    lblInfosDlg->clear();
    btnOK->setText(QStringLiteral("OK"));
    lblNomFichier->setText(plat::VersQString(intituleNom));
    if (nomPropose)
        edtNomFichierQRB->setText(plat::VersQString(*nomPropose));
}
