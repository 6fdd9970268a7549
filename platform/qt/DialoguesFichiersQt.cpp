#include "platform/qt/DialoguesFichiersQt.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

#include "platform/Fichiers.h"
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
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return DepuisQString(dialogue.selectedFiles().constFirst());
}

} // namespace plat
