// The gallery tables the game object keeps for the extras screens, the
// scene replay and the special variables: the picture lists and the scene
// table, which read and set the seen flags of the system file through an
// adapter, and the scene voice list. A game without "spt\scene.dat" is told
// so in a box and gets the built-in table of one scene; the settings
// "noSceneListFlag" and "noScriptFlag" leave the tables out.
#include "base/tables/cg_list.h"
#include "base/tables/gallery_flags.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "base/tables/scene_voice_list.h"
#include "core/game_call_back.h"
#include "core/main_control.h"
#include "saves/common_system_file.h"

namespace {

// The tables' scene flags are the system file's film flags (per script).
class CSystemFileGalleryFlags final : public CGalleryFlags {
 public:
  explicit CSystemFileGalleryFlags(CCommonSystemFile* file) : file_(file) {}
  int CheckSceneFlag(int script, int n) const override { return file_ ? file_->CheckFilmFlag(script, n) : 0; }
  void SetSceneFlag(int script, int n) override {
    if (file_) file_->SetFilmFlag(script, n);
  }
  int CheckCGFlag(int group, int n) const override { return file_ ? file_->CheckCGFlag(group, n) : 0; }
  void SetCGFlag(int group, int n) override {
    if (file_) file_->SetCGFlag(group, n);
  }

 private:
  CCommonSystemFile* file_;
};

CGalleryFlags* NewFlags(CCommonSystemFile* file) { return new CSystemFileGalleryFlags(file); }

}  // namespace

void CGameCallBack::CreateCgList() {
  if (!galleryFlags_) galleryFlags_ = NewFlags(systemFile_);
  cgList_ = new CCgList(galleryFlags_);
  // The rows the start-up object found picture-list files for.
  if (g_pictureListCount > 0) cgList_->Load(g_pictureListCount);
}

void CGameCallBack::CreateSceneTables() {
  if (!galleryFlags_) galleryFlags_ = NewFlags(systemFile_);
  sceneData_ = new CSceneData();
  sceneProgress_ = new CSceneProgress(galleryFlags_, sceneData_);
}

void CGameCallBack::CreateSceneVoiceList() { sceneVoiceList_ = new CSceneVoiceList(); }

void CGameCallBack::DestroyGalleryTables() {
  delete sceneProgress_;
  delete sceneData_;
  delete cgList_;
  delete sceneVoiceList_;
  delete galleryFlags_;
  sceneProgress_ = nullptr;
  sceneData_ = nullptr;
  cgList_ = nullptr;
  sceneVoiceList_ = nullptr;
  galleryFlags_ = nullptr;
}
