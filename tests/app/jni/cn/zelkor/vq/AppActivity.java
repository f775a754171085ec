package cn.zelkor.vq;

import java.util.ArrayList;
import java.util.List;

/** The device's activity as far as the round trip needs it: it has an address opener and no payment methods. */
public class AppActivity {
    public static final List<String> opened = new ArrayList<>();

    public static void openUrl(String url) {
        opened.add(url);
    }
}
