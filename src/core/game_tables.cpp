// The gallery tables the game object keeps for the extras screens and the
// special variables: the picture lists, which read and set the seen flags
// of the system file through an adapter. The scene table and the scene
// voice list have their slots here but are not created: every game without
// their files would meet a "not found" box at each start.
#include "base/tables/cg_list.h"
#include "base/tables/gallery_flags.h"
#include "base/tables/scene_data.h"
#include "base/tables/scene_progress.h"
#include "base/tables/scene_voice_list.h"
#include "core/game_call_back.h"
#include "core/main_control.h"
#include "modes/story/common_system_file.h"

namespace {

CGalleryFlags* NewFlags(CCommonSystemFile* file) { return new CSystemFileFlags<CCommonSystemFile>(file); }

}  // namespace

void CGameCallBack::CreateCgList() {
  if (!galleryFlags_) galleryFlags_ = NewFlags(systemFile_);
  cgList_ = new CCgList(galleryFlags_);
  // The rows the start-up object found picture-list files for.
  if (g_pictureListCount > 0) cgList_->Load(g_pictureListCount);
}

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
