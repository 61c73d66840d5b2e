#pragma once

#include <string>

#include "net/login/query.h"

namespace Fish {

/// The proof of a check that the player has passed, which goes into the repeated call.
struct YidunVerifyInfo {
    virtual ~YidunVerifyInfo() = default;
    virtual void UpdateParamDict(Halmora::QueryParams& params) const = 0;
};

struct YidunCaptchaCodeInfo : YidunVerifyInfo {
    YidunCaptchaCodeInfo(std::string trackId, std::string captchaId, std::string validate)
        : yidunCaptchaTrackId(std::move(trackId)),
          yidunCaptchaId(std::move(captchaId)),
          yidunValidate(std::move(validate)) {}

    void UpdateParamDict(Halmora::QueryParams& params) const override {
        params["yidunCaptchaTrackId"] = yidunCaptchaTrackId;
        params["yidunCaptchaId"] = yidunCaptchaId;
        params["yidunValidate"] = yidunValidate;
    }

    std::string yidunCaptchaTrackId;
    std::string yidunCaptchaId;
    std::string yidunValidate;
};

struct YidunLiveFaceInfo : YidunVerifyInfo {
    YidunLiveFaceInfo(std::string trackId, std::string token)
        : sdk_yidun_face_track_id(std::move(trackId)), dun_token(std::move(token)) {}

    void UpdateParamDict(Halmora::QueryParams& params) const override {
        params["sdk_yidun_face_track_id"] = sdk_yidun_face_track_id;
        params["dun_token"] = dun_token;
    }

    std::string sdk_yidun_face_track_id;
    std::string dun_token;
};

}  // namespace Fish
