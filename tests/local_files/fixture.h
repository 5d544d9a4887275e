#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/numbers.h"
#include "host/components.h"
#include "items/error_item.h"
#include "items/item_provider_addon.h"
#include "kiv/value_getter.h"
#include "local_files/local_file_item_provider_addon.h"
#include "local_files/resolve_strategy.h"
#include "tests/support/fake_vfs.h"
#include "tests/support/items.h"
#include "tests/support/manual_service.h"
#include "tests/support/recording_handler.h"
#include "tests/support/units.h"

namespace PvxFileItemProvider {

using Names = std::vector<Common::String>;

inline constexpr char FILES_ROOT[] = "hxq::file::files_root";
inline constexpr char FILE_SYS_ROOT[] = "hxq::file::file_sys_root";
inline constexpr char DIR_TYPE[] = "hxq::file::dir";
inline constexpr char FILE_TYPE[] = "hxq::file::file";

/// The add-on's provider over a fake file system that holds the local root, "/" and the empty folder "/data".
class LocalFilesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(face_.GetProvider(components_, provider_), Common::Success); }

  Testing::FakeEntry& Add(const Common::String& name, std::uint32_t kind = 0) {
    return vfs_->Add(u"/data/" + name, kind, &folder_);
  }

  /// Fills "/data" up to so many files, named by their numbers from 0, and returns all their names.
  Names FillFolder(std::size_t count) {
    Names names;
    for (std::uint32_t i = 0; i < count; ++i) {
      names.push_back(Common::NumberToString(i));
      if (i == folder_.children.size())
        Add(names.back());
    }
    return names;
  }

  /// Runs a request to its end, which must be a success. The job is released before the work starts.
  template <typename Start>
  void Run(Start start) {
    Testing::RecordingHandler handler;
    start(handler);
    service_.RunAll();
    EXPECT_EQ(handler.GetResult(), Common::Success);
  }

  Testing::ItemCollector& NewCollector() {
    return *collectors_.emplace_back(std::make_unique<Testing::ItemCollector>());
  }

  const Testing::ItemCollector& List(const ItemKey& parent, const Options& options = nullptr) {
    auto& collector = NewCollector();
    Run([&](auto& handler) { return provider_->GetChildren(parent, options, collector, handler); });
    return collector;
  }

  /// The one item that the key gives.
  const Item& Resolve(const ItemKey& key) {
    auto& collector = NewCollector();
    Run([&](auto& handler) { return provider_->GetItem(key, nullptr, collector, handler); });
    EXPECT_EQ(collector.items.size(), 1u);
    return *collector.items.at(0);
  }

  /// Success for any other item than an error item.
  static Common::Error ErrorOf(const Item& item) {
    const auto* info = Kiv::Util::FindConstProperty(*item.GetAttributes(), "ErrorItemInfo");
    return info ? Kiv::Util::GetValue<Common::Error>(info->GetUnit()) : Common::Success;
  }

  static auto ErrorCodesOf(const Item& item) { return Testing::CodesOf(ErrorOf(item)); }

  const ItemKey folderKey_{u"/data", DIR_TYPE};
  Testing::ManualService service_;
  const std::shared_ptr<Testing::FakeVfs> vfs_ = std::make_shared<Testing::FakeVfs>();
  Testing::FakeEntry& localRoot_ = vfs_->Add(u"oxmu:/local", 138);
  Testing::FakeEntry& slash_ = vfs_->Add(u"/", 128, &localRoot_);
  Testing::FakeEntry& folder_ = vfs_->Add(u"/data", 128, &slash_);
  Host::Components components_{vfs_};
  const std::unique_ptr<Core::Addon> addon_ = MakeLocalFileItemProviderAddon("Files", 1);
  Vosk::Zmk::ItemProviderAddOn& face_ = *Common::CastTo<Vosk::Zmk::ItemProviderAddOn>(*addon_);
  Vosk::Zmk::ItemProvider* provider_ = nullptr;

 private:
  std::vector<std::unique_ptr<Testing::ItemCollector>> collectors_;
};

}  // namespace PvxFileItemProvider
