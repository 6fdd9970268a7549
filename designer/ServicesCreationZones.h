#pragma once
// The choices that creating and moving zones ask of the user: the kind of a new container, the
// destination of a move and the picture of an image zone. Design windows receive it when they
// are opened (designer/ServicesSurface.h); main hands them its dialogs, tests script the
// answers. The default refuses every choice.
#include <cstdint>
#include <string>
#include <vector>

class TFenetreIntegree;

class TServicesCreationZones {
public:
    virtual ~TServicesCreationZones() = default;
    // Container-kind chooser for a window of that panel kind: true with the chosen creation code
    // (1006, 1011, 1019, 1021 or 1022) when it closes with OK.
    virtual bool ChoisitTypeConteneur(TFenetreIntegree* /*fenetre*/, int /*typeTraitement*/, std::uint16_t& /*code*/)
    {
        return false;
    }
    // Destination of the selected zones among `textes`: its index, or -1 when the user cancels
    // or chooses nothing.
    virtual int ChoisitDestination(TFenetreIntegree* /*source*/, const std::vector<std::string>& /*textes*/)
    {
        return -1;
    }
    // Width and height of a text in the window's font; false (sizes untouched) when it cannot
    // measure.
    virtual bool MesureTexte(const TFenetreIntegree* /*fenetre*/, const std::string& /*texte*/, int& /*largeur*/,
                             int& /*hauteur*/)
    {
        return false;
    }
    // Open-file dialog on the folder with the filter ("Libellé|*.ext|…"): true with the path picked.
    virtual bool ChoisitFichier(const std::string& /*repertoire*/, const std::string& /*filtre*/,
                                std::string& /*chemin*/)
    {
        return false;
    }
};
