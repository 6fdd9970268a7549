/*
 * Gives the engine a DemandeNom callback that runs a Qt save dialog and returns the chosen path,
 * or an empty string when the user gives up.
 */
#include "models/qt/MoteurScriptMinimalQt.h"

#include <QFileDialog>

#include "platform/Fichiers.h"
#include "platform/qt/QtPlatform.h"

TMoteurScriptMinimalQt::TMoteurScriptMinimalQt(std::function<QWidget*()> proprietaire)
{
    DemandeNom = [proprietaire](const std::string& repertoire, const std::string& nomPropose) {
        // The owner is asked for at each call and not at construction; an empty function gives a
        // dialog without parent.
        QFileDialog dialogue(proprietaire ? proprietaire() : nullptr);
        dialogue.setAcceptMode(QFileDialog::AcceptSave);
        dialogue.setFileMode(QFileDialog::AnyFile);
        dialogue.setOption(QFileDialog::DontConfirmOverwrite);   // an existing file is refused
        dialogue.setNameFilter(QStringLiteral("Fichiers qrb (*.qrb)"));
        dialogue.setDirectory(QString::fromStdString(plat::CheminSysteme(repertoire)));
        dialogue.selectFile(plat::VersQString(nomPropose));
        if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
            return std::string();
        return plat::DepuisQString(dialogue.selectedFiles().front());
    };
}
