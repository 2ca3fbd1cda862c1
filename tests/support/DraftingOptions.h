#pragma once

// A drawing whose drafting options a test chooses before it makes a view or a generative specification.

#include <initializer_list>
#include <utility>

#include "host/drawing/interfaces/VYRIDrwFactory.h"
#include "host/drawing/interfaces/generative/VYRIGenerSpec.h"
#include "host/features/VYRISpecAttrAccess.h"
#include "host/system/session/VYRSettingRepository.h"
#include "tests/support/VYRDrawingTest.h"

class VYRDraftingOptionsTest : public VYRDrawingTest {
 protected:
  using Settings = std::initializer_list<std::pair<const char*, VYRSettingRepository::Value>>;

  // The options hold these settings and no others.
  static void Choose(Settings settings) {
    VYRSettingRepository::RemoveRepository(kDraftingOptions);
    VYRSettingRepository& options = VYRSettingRepository::CreateRepository(kDraftingOptions);
    for (const auto& [name, value] : settings) options.WriteSetting(name, value);
  }

  VYRIGenerSpec_var ViewWith(Settings settings) {
    Choose(settings);
    return Create<VYRIGenerSpec>(&VYRIDrwFactory::CreateView);
  }

  VYRISpecAttrAccess_var SpecWith(Settings settings) {
    Choose(settings);
    return Create<VYRISpecAttrAccess>(&VYRIDrwFactory::CreateGenerativeViewSpec);
  }
};
