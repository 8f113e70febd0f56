/*
 * Maps the kind word of a manifest line to the function that builds its file. FindDataKind
 * searches the table and returns an entry, whose build function the caller then runs on the
 * sources' bytes. Four small builders live here: they join sources, pack them through an archive
 * writer or take an image that needs no sources. The other entries point to builders from the
 * included headers. They share one signature, so adding a kind means adding a table line.
 */
#include "tools/data_kinds.h"

#include <iterator>

#include "tools/battle_builders.h"
#include "tools/duel_builders.h"
#include "tools/command_animation_builders.h"
#include "tools/compressed_archive_writer.h"
#include "tools/face_file_builder.h"
#include "tools/help_file_writer.h"
#include "tools/indexed_archive_writer.h"
#include "tools/interface_picture_builder.h"
#include "tools/item_file_builder.h"
#include "tools/logo_builder.h"
#include "tools/map_builders.h"
#include "tools/scenario_builders.h"
#include "tools/message_file_builder.h"
#include "tools/music_room_builder.h"
#include "tools/still_file_builder.h"
#include "tools/sound_synth.h"
#include "tools/swap_file_writer.h"
#include "tools/tournament_builders.h"
#include "tools/unification_picture_builder.h"
#include "tools/user_glyph_builder.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Joins the sources end to end without padding, so sources of 3 and 5 bytes add 8 bytes. It
// appends, so file must come in empty; with no sources it adds nothing and still succeeds.
bool BuildRaw(const DataKindInput& input, Bytes& file, std::string&) {
    for (const Bytes& s : input.sources) file.insert(file.end(), s.begin(), s.end());
    return true;
}

bool BuildIndexed(const DataKindInput& input, Bytes& file, std::string& error) {
    IndexedArchiveWriter writer;
    for (const Bytes& s : input.sources) {
        // The first refused entry ends the build before file is assigned, so no partial archive
        // comes out.
        if (!writer.AddEntry(s)) {
            error = "an entry does not fit an indexed archive";
            return false;
        }
    }
    file = writer.Build();
    return true;
}

bool BuildCompressed(const DataKindInput& input, Bytes& file, std::string& error) {
    CompressedArchiveWriter writer;
    for (const Bytes& s : input.sources) writer.AddEntry(s);
    file = writer.Build();
    // Here the failure shows only after Build, as an empty result.
    if (file.empty()) {
        error = "the entries do not fit a compressed archive";
        return false;
    }
    return true;
}

bool BuildSwap(const DataKindInput& input, Bytes& file, std::string& error) {
    // Sources could not affect the image, so naming one is an error rather than silently ignored.
    if (!input.sources.empty()) {
        error = "the swap file takes no sources";
        return false;
    }
    file = SwapFileImage();
    return true;
}

// One line a kind; keep them in the order of the assets notes.
const DataKind Kinds[] = {
    {"raw", BuildRaw},
    {"indexed", BuildIndexed},
    {"compressed", BuildCompressed},
    {"swap", BuildSwap},
    {"interface", BuildInterfacePictures},
    {"glyphs", BuildUserGlyphFile},
    {"faces", BuildFaceFile},
    {"stills", BuildStillFile},
    {"items", BuildItemPictureFile},
    {"logo", BuildLogoFile},
    {"unification", BuildUnificationPicture},
    {"sound", BuildSoundEffect},
    {"map256", BuildMap256},
    {"mainmap", BuildMainMap},
    {"pal256", BuildPal256},
    {"fmap", BuildFmap},
    {"mapanm", BuildMapAnm},
    {"mainwin", BuildMainWin},
    {"scenarios", BuildScenarioData},
    {"taiki", BuildTaikiData},
    {"registry", BuildRegistryData},
    {"useritems", BuildUserItemData},
    {"imdata", BuildImData},
    {"message", BuildMessageFile},
    {"help", BuildHelpFile},
    {"animsprites", BuildAnimSprites},
    {"animplaces", BuildAnimBackgrounds},
    {"animscenes", BuildAnimScenes},
    {"musicroom", BuildMusicRoomPictures},
    {"hexmap", BuildHexMap},
    {"hexgrp", BuildHexGrp},
    {"hunit", BuildHUnit},
    {"henv", BuildHEnv},
    {"hanime", BuildHAnime},
    {"duelsprites", BuildDuelSprites},
    {"duelarena", BuildDuelArena},
    {"tournamentpictures", BuildTournamentPictures},
    {"eventbracket", BuildEventBracket},
};

}  // namespace

const DataKind* FindDataKind(const std::string& name) {
    for (const DataKind& kind : Kinds) {
        // The match is exact, including case. The pointer leads into the static table, so it stays
        // valid and must not be freed.
        if (name == kind.name) return &kind;
    }
    return nullptr;
}
