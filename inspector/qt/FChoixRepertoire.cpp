/*
 * Lets the user pick a folder in a tree, starting from a given path or a base folder. Every move
 * of the tree, by click, by drive or by code, goes through its current index, whose change signal
 * refreshes the displayed path and brings the tree back to the base when it has left it. The tree
 * is thus the only record of the choice: the read-only field merely shows it, and OK reads the
 * folder from the tree again before writing the caller's path.
 */
#include "inspector/qt/FChoixRepertoire.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "inspector/ChoixRepertoire.h"
#include "inspector/TextesEditeurs.h"
#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

TFenChoixRepertoire* FenChoixRepertoire = nullptr;

TFenChoixRepertoire::TFenChoixRepertoire(QWidget* proprietaire, const std::string& base, std::string* chemin)
    : plat::TDialogueBase(proprietaire, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                            Qt::MSWindowsFixedSizeDialogHint),
      base_(base), baseAffichee_(plat::CheminAffichage(base)), chemin_(chemin)
{
    // Trailing slashes are dropped for the shortened display, so "/srv/site//" becomes
    // "/srv/site". The size test keeps a lone "/" from becoming empty.
    while (baseAffichee_.size() > 1 && baseAffichee_.back() == '/')
        baseAffichee_.pop_back();
    namespace Tx = textes::editeurs;
    setWindowTitle(plat::VersQString(Tx::TitreChoixDossier));
    setFixedSize(579, 558);

    DriveLIST = new QComboBox;
    DriveLIST->setObjectName("DriveLIST");
    for (const QFileInfo& lecteur : QDir::drives())
        DriveLIST->addItem(lecteur.absoluteFilePath());
    ModeleDossiers = new QFileSystemModel(this);
    ModeleDossiers->setObjectName("ModeleDossiers");
    ModeleDossiers->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // The model reads folders from disk only once it has a root path.
    ModeleDossiers->setRootPath(QDir::rootPath());
    DirectoryLIST = new QTreeView;
    DirectoryLIST->setObjectName("DirectoryLIST");
    DirectoryLIST->setModel(ModeleDossiers);
    // Column 0 holds the folder name; the other columns of the file model are hidden.
    for (int colonne = 1; colonne < ModeleDossiers->columnCount(); ++colonne)
        DirectoryLIST->hideColumn(colonne);
    DirectoryLIST->header()->hide();
    edtDossierSelectionne = new QLineEdit;
    edtDossierSelectionne->setObjectName("edtDossierSelectionne");
    edtDossierSelectionne->setReadOnly(true);
    btnOK = new QPushButton(plat::VersQString(Tx::Ok));
    btnOK->setObjectName("btnOK");
    Annuler = new QPushButton(plat::VersQString(Tx::Annuler));
    Annuler->setObjectName("Annuler");
    btnOK->setDefault(true);

    auto* bas = plat::LigneBoutons({btnOK, Annuler});
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(DriveLIST);
    principal->addWidget(DirectoryLIST, 1);
    principal->addWidget(new QLabel(plat::VersQString(Tx::DossierSelectionne)));
    principal->addWidget(edtDossierSelectionne);
    principal->addLayout(bas);

    connect(btnOK, &QPushButton::clicked, this, &TFenChoixRepertoire::btnOKClick);
    connect(Annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(DriveLIST, &QComboBox::activated, this, &TFenChoixRepertoire::DriveLISTChange);
    // The selection model exists only once setModel has been called, so this connection must come
    // after it.
    connect(DirectoryLIST->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFenChoixRepertoire::DirectoryLISTChange);

    // Where the tree stands by default, then the given path or the base folder.
    OuvreSur(plat::NomDepuisSysteme(QDir::currentPath().toStdString()));
    // A null path counts as empty and leads to the base folder. If the given path is not an
    // existing folder, OuvreSur moves nothing and the tree stays on the process's current folder
    // set just before.
    const std::string depart = chemin_ ? *chemin_ : std::string();
    if (depart.empty()) {
        if (!base_.empty())
            OuvreSur(base_);
    } else {
        OuvreSur(depart);
    }
    // Called directly because the moves above may have emitted no change; it fills the field and
    // applies the base restriction in either case.
    DirectoryLISTChange();
}

QString TFenChoixRepertoire::CheminArbre(const std::string& chemin)
{
    // cleanPath gives one spelling per folder, for example "a//b/../c" becomes "a/c".
    return QDir::cleanPath(plat::QUtf8(plat::CheminSysteme(chemin)));
}

bool TFenChoixRepertoire::OuvreSur(const std::string& chemin)
{
    if (chemin.empty() || !plat::EstDossier(chemin))
        return false;
    const QModelIndex indice = ModeleDossiers->index(CheminArbre(chemin));
    if (!indice.isValid())
        return false;
    // Changing the current index emits currentChanged, so DirectoryLISTChange runs before this
    // call returns.
    DirectoryLIST->setCurrentIndex(indice);
    DirectoryLIST->scrollTo(indice);
    return true;
}

std::string TFenChoixRepertoire::DossierCourant() const
{
    const QModelIndex indice = DirectoryLIST->currentIndex();
    if (!indice.isValid())
        return std::string();
    return plat::NomDepuisSysteme(ModeleDossiers->filePath(indice).toStdString());
}

void TFenChoixRepertoire::DirectoryLISTChange()
{
    std::string courant = DossierCourant();
    // OuvreSur re-enters this method through the change signal. The folder is therefore read again
    // afterwards, otherwise the outer call would overwrite the field with the folder just left.
    // When the base cannot be opened the outside folder stays displayed, and ValideOk refuses it.
    if (!base_.empty() && !DansRepertoireBase(courant, base_) && OuvreSur(base_))
        courant = DossierCourant();
    edtDossierSelectionne->setText(plat::VersQString(FormeRelativeDossier(courant, baseAffichee_)));
}

void TFenChoixRepertoire::DriveLISTChange(int indice)
{
    // A drive that cannot be opened as a folder leaves the tree where it was.
    OuvreSur(plat::NomDepuisSysteme(DriveLIST->itemText(indice).toStdString()));
}

bool TFenChoixRepertoire::ValideOk()
{
    const std::string courant = DossierCourant();
    return !courant.empty() && DansRepertoireBase(courant, base_);
}

void TFenChoixRepertoire::btnOKClick()
{
    // A refusal keeps the dialog open and the caller's path unwritten.
    if (!ValideOk())
        return;
    if (chemin_)
        *chemin_ = DossierCourant();
    accept();
}
