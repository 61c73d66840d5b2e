/*
 * Registers the video and web components with the platform's type descriptions. The single
 * Bindings object at the end names DescribeMediaWindows, which first calls the function for the
 * video window, so both parts go in together.
 */
#include "platform/core/describe.h"
#include "presentation/media/mj_video.h"
#include "presentation/media/mj_video_player.h"
#include "presentation/media/new_web_ui.h"
#include "presentation/media/vud_udiv_play_video.h"

using namespace Platform;

// DescribeMediaWindows calls this, so a Bindings object of its own would describe the window
// twice.
void Plugins::DescribeVideoWindow() {
    Describe<VudUdivPlayVideo, VelKit::HostUIBase>("VudUdivPlayVideo")
        .Field("display", &VudUdivPlayVideo::display)
        .Field("mp", &VudUdivPlayVideo::mp)
        .State("m_callback", &VudUdivPlayVideo::m_callback)
        .Method("PlayVideo", &VudUdivPlayVideo::PlayVideo)
        .Method("StopFunc", &VudUdivPlayVideo::StopFunc)
        .Method("onClose", &VudUdivPlayVideo::onClose)
        .Method("onShowClose", &VudUdivPlayVideo::onShowClose);
}

void Halmora::DescribeMediaWindows() {
    Plugins::DescribeVideoWindow();
    // The two nulls are the defaults of LoadVideo's last two arguments, which a caller may then
    // leave out.
    Describe<MJVideo, Component>("MJVideo")
        .State("mFinisheCallback", &MJVideo::mFinisheCallback)
        .State("mReadyCallBack", &MJVideo::mReadyCallBack)
        .Method("LoadVideo", &MJVideo::LoadVideo, {nullptr, nullptr})
        .Method("Play", &MJVideo::Play)
        .Method("Pause", &MJVideo::Pause)
        .Method("RePlay", &MJVideo::RePlay)
        .Method("ChangeSpeed", &MJVideo::ChangeSpeed)
        .Method("ProcessChange", &MJVideo::ProcessChange)
        .Method("Jump", &MJVideo::Jump)
        .Method("ChangeVolume", &MJVideo::ChangeVolume)
        .Method("GetCurTime", &MJVideo::GetCurTime)
        .Method("GetDuration", &MJVideo::GetDuration);
    // LoadVideo and the two callbacks have the same names as in MJVideo, but no playback controls
    // are described here.
    Describe<MjVideoPlayer, Component>("MjVideoPlayer")
        .Field("m_videoPlayer_VideoPlayer", &MjVideoPlayer::m_videoPlayer_VideoPlayer)
        .Field("m_videoRT_RawImage", &MjVideoPlayer::m_videoRT_RawImage)
        .State("mFinisheCallback", &MjVideoPlayer::mFinisheCallback)
        .State("mReadyCallBack", &MjVideoPlayer::mReadyCallBack)
        .Method("LoadVideo", &MjVideoPlayer::LoadVideo, {nullptr, nullptr});
    // SetUrl is both the setter of the property and a method, so assigning Url and calling SetUrl
    // reach the same code.
    Describe<NewWebUI, Component>("NewWebUI")
        .Field("viewTemplate", &NewWebUI::viewTemplate)
        .Field("backBtn", &NewWebUI::backBtn)
        .Property("Url", &NewWebUI::Url, &NewWebUI::SetUrl)
        .Method("SetUrl", &NewWebUI::SetUrl);
}

static const Bindings kBindings(Halmora::DescribeMediaWindows);
