#include "platform/qt/DialoguesFichiersQt.h"

#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

#include "platform/Fichiers.h"
#include "platform/qt/ColonnesEntieres.h"
#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"

namespace plat {

namespace {

// The file list of Qt's own dialog writes sizes and dates in the system's locale: here they are
// written in the program's (French: "939 octets", "17/12/2026 10:30").
class ListeFichiersFrancais : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* fichiers = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !fichiers || (index.column() != ColonneTaille && index.column() != ColonneDate))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == ColonneDate)
            return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
        if (fichiers->isDir(source))
            return QIdentityProxyModel::data(index, role);
        return QLocale().formattedDataSize(fichiers->size(source), 2, QLocale::DataSizeTraditionalFormat);
    }

private:
    // QFileSystemModel's columns.
    static constexpr int ColonneTaille = 1;
    static constexpr int ColonneDate = 3;
};

// The detailed list of Qt's own dialog (its parent), once the dialog shows (made then when the
// desktop's dialog might have stood in): each column as wide as its heading and cells, the name
// taking the room left; and the dialog widened as far as the screen allows, so that they show
// whole without scrolling, as the folder's rows come. Never narrows it; a maximised or
// full-screen dialog is left as it is.
class ListeEntiere : public QObject {
public:
    explicit ListeEntiere(QWidget* dialogue) : QObject(dialogue), dialogue_(dialogue)
    {
        dialogue->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != dialogue_ || e->type() != QEvent::Show)
            return false;
        if (!vue_) {
            vue_ = dialogue_->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!vue_)
                return false;
            ColonnesEntieres(vue_, 0);
            connect(vue_->header(), &QHeaderView::sectionResized, this, [this] { Planifie(); });
        }
        Planifie();
        return false;
    }

private:
    void Planifie()
    {
        if (planifie_)
            return;
        planifie_ = true;
        QMetaObject::invokeMethod(this, [this] { Elargit(); }, Qt::QueuedConnection);
    }
    void Elargit()
    {
        planifie_ = false;
        if (!dialogue_->isVisible() || (dialogue_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QHeaderView* entete = vue_->header();
        int colonnes = 0;
        for (int c = 0; c < entete->count(); ++c)
            if (!entete->isSectionHidden(c))
                colonnes += entete->sectionSize(c);
        const int manque = colonnes - vue_->viewport()->width();
        if (manque > 0 && dialogue_->screen()) {
            const int cadre = dialogue_->frameGeometry().width() - dialogue_->width();
            const int largeur =
                std::min(dialogue_->width() + manque, dialogue_->screen()->availableGeometry().width() - cadre);
            if (largeur > dialogue_->width())
                dialogue_->resize(largeur, dialogue_->height());
        }
        RameneDansEcran(dialogue_);
    }

    QWidget* dialogue_;          // the parent: outlives this
    QTreeView* vue_ = nullptr;   // a child of the dialog
    bool planifie_ = false;
};

} // namespace

std::optional<std::string> ServiceDialoguesFichiersQt::Choisit(const DemandeFichier& d)
{
    QFileDialog dialogue(static_cast<QWidget*>(d.fenetre));
    if (!d.nom.empty())
        dialogue.setObjectName(QString::fromStdString(d.nom));
    if (!d.titre.empty())
        dialogue.setWindowTitle(VersQString(d.titre));
    QFileDialog::Options options;
    switch (d.genre) {
    case GenreDialogueFichier::Ouvrir:
        dialogue.setFileMode(QFileDialog::ExistingFile);
        break;
    case GenreDialogueFichier::Enregistrer:
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
        break;
    case GenreDialogueFichier::Dossier:
        dialogue.setFileMode(QFileDialog::Directory);
        options |= QFileDialog::ShowDirsOnly;
        break;
    }
    if (!d.dialogueSysteme)
        options |= QFileDialog::DontUseNativeDialog;
    if (!d.confirmeRemplacement)
        options |= QFileDialog::DontConfirmOverwrite;
    if (!d.detailsFiltres)
        options |= QFileDialog::HideNameFilterDetails;
    dialogue.setOptions(options);
    dialogue.setProxyModel(new ListeFichiersFrancais(&dialogue));
    if (!d.repertoire.empty())
        dialogue.setDirectory(QString::fromStdString(CheminSysteme(d.repertoire)));
    if (!d.filtres.empty()) {
        QStringList filtres;
        for (const std::string& f : d.filtres)
            filtres << VersQString(f);
        dialogue.setNameFilters(filtres);
    }
    // A bare name is proposed as it stands; a path is looked up like any path of the program.
    if (d.fichier.find_first_of("\\/") != std::string::npos)
        dialogue.selectFile(QString::fromStdString(CheminSysteme(d.fichier)));
    else if (!d.fichier.empty())
        dialogue.selectFile(VersQString(d.fichier));
    new ListeEntiere(&dialogue);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return DepuisQString(dialogue.selectedFiles().constFirst());
}

} // namespace plat
