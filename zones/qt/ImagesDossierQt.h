#pragma once
// The dossier's image folder (<dossier>\system\images\) as the picture dialogs use it: the
// preview of a picture of the folder and the choice of a picture file, kept by name only.
#include <optional>
#include <string>

class QLabel;
class QWidget;

// The image folder of the open dossier, ending with "\" ("" without an open dossier).
std::string RepertoireImagesDossier();
// Shows the picture `nom` of the image folder in the label, stretched to it; an empty name
// empties the label. A name with a folder part is not looked up outside the folder. False, after
// the loader's message in an information box, when the picture cannot be loaded.
bool AfficheApercuImage(QLabel* apercu, const std::string& nom);
// The open-file dialog in the image folder, proposing `nom`, for PNG and JPEG files: the chosen
// file's name (with extension, without folder), or nothing when cancelled.
std::optional<std::string> ChoisitFichierImage(QWidget* proprietaire, const std::string& nom);
